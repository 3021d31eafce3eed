// How values cross between the core and the application layer.
#pragma once

#include <optional>
#include <string>

// A core text for the application layer: the text itself when it is valid UTF-8, otherwise the
// empty text (never absent).
std::string TWText(const std::string& coreText);

// True for well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool TWIsUtf8(const std::string& text);

// An address for the application layer: the text when it is a well-formed absolute URL (a
// scheme, then only characters a URL may hold, each "%" followed by two hex digits), otherwise
// absent.
std::optional<std::string> TWUrl(const std::string& text);
