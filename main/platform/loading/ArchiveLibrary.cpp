/*
 * Fills the table of libarchive functions from an opened library. Unlike libcurl's table, this one
 * needs no start call after the lookups, so resolving the names is the whole of binding.
 */
#include "main/platform/loading/ArchiveLibrary.h"

// The chain stops at the first missing symbol, so *error names that one and later pointers stay
// null; loadOnDemand then discards the table. Each string must match its member's declared
// function, because resolve casts the address without checking its type.
bool ArchiveLibrary::bind(const SharedLibrary& library, std::string* error) {
  return library.resolve("archive_read_new", &read_new, error) &&
         library.resolve("archive_read_free", &read_free, error) &&
         library.resolve("archive_read_support_format_zip", &read_support_format_zip, error) &&
         library.resolve("archive_read_open_filename", &read_open_filename, error) &&
         library.resolve("archive_read_next_header", &read_next_header, error) &&
         library.resolve("archive_read_data_block", &read_data_block, error) &&
         library.resolve("archive_error_string", &error_string, error) &&
         library.resolve("archive_write_disk_new", &write_disk_new, error) &&
         library.resolve("archive_write_disk_set_options", &write_disk_set_options, error) &&
         library.resolve("archive_write_header", &write_header, error) &&
         library.resolve("archive_write_data_block", &write_data_block, error) &&
         library.resolve("archive_write_finish_entry", &write_finish_entry, error) &&
         library.resolve("archive_write_close", &write_close, error) &&
         library.resolve("archive_write_free", &write_free, error) &&
         library.resolve("archive_entry_pathname", &entry_pathname, error) &&
         library.resolve("archive_entry_set_pathname", &entry_set_pathname, error) &&
         library.resolve("archive_entry_filetype", &entry_filetype, error) &&
         library.resolve("archive_entry_hardlink", &entry_hardlink, error) &&
         library.resolve("archive_entry_symlink", &entry_symlink, error) &&
         library.resolve("archive_entry_perm", &entry_perm, error) &&
         library.resolve("archive_entry_set_perm", &entry_set_perm, error);
}
