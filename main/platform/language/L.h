// The one text lookup of the application layer: the text for an English key in the current
// interface language, each "{name}" filled from the values (a name without a value stays as
// written, braces included). Synchronous; safe from any thread.
#pragma once

#include <map>
#include <string>

std::string L(const std::string& key, const std::map<std::string, std::string>& values = {});
