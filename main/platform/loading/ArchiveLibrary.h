#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <memory>
#include <string>

#include "main/platform/loading/SharedLibrary.h"

// The parts of libarchive the manager calls, loaded while a build is unpacked and unloaded after,
// with the compression and XML libraries it pulls in.
struct ArchiveLibrary {
  static constexpr const char* kSoname = "libarchive.so.13";

  decltype(&::archive_read_new) read_new = nullptr;
  decltype(&::archive_read_free) read_free = nullptr;
  decltype(&::archive_read_support_format_zip) read_support_format_zip = nullptr;
  decltype(&::archive_read_open_filename) read_open_filename = nullptr;
  decltype(&::archive_read_next_header) read_next_header = nullptr;
  decltype(&::archive_read_data_block) read_data_block = nullptr;
  decltype(&::archive_error_string) error_string = nullptr;
  decltype(&::archive_write_disk_new) write_disk_new = nullptr;
  decltype(&::archive_write_disk_set_options) write_disk_set_options = nullptr;
  decltype(&::archive_write_header) write_header = nullptr;
  decltype(&::archive_write_data_block) write_data_block = nullptr;
  decltype(&::archive_write_finish_entry) write_finish_entry = nullptr;
  decltype(&::archive_write_close) write_close = nullptr;
  decltype(&::archive_write_free) write_free = nullptr;
  decltype(&::archive_entry_pathname) entry_pathname = nullptr;
  decltype(&::archive_entry_set_pathname) entry_set_pathname = nullptr;
  decltype(&::archive_entry_filetype) entry_filetype = nullptr;
  decltype(&::archive_entry_hardlink) entry_hardlink = nullptr;
  decltype(&::archive_entry_symlink) entry_symlink = nullptr;
  decltype(&::archive_entry_perm) entry_perm = nullptr;
  decltype(&::archive_entry_set_perm) entry_set_perm = nullptr;

  bool bind(const SharedLibrary& library, std::string* error);
  void unbind() {}
};

// The loaded library, held by the caller while it calls into it; null, with the reason in *error,
// when it cannot be loaded.
inline std::shared_ptr<const ArchiveLibrary> loadArchive(std::string* error = nullptr) {
  return loadOnDemand<ArchiveLibrary>(error);
}
