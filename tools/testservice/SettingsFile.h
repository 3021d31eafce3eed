// A test build's settings file pointed at a running service: the members of a template file
// with "server", "downloadPrefix", "caFile" and "releaseKeys" set to the service's.
#pragma once

#include <string>

class TestService;

// Reads the template (a JSON object), sets the service's members and writes the result whole
// to `path` (through a temporary file beside it). False with `error` set when it cannot.
bool WriteServiceSettings(const std::string& templatePath, const std::string& path, const TestService& service,
                          std::string& error);

// Writes the text to a temporary file beside `path`, then renames it into place, so a reader
// never sees half a file.
bool WriteFileWhole(const std::string& path, const std::string& text);
