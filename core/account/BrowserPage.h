// The page the browser shows after the loopback callback: the logo and one line.
#pragma once

#include <string>

namespace brindle {

inline constexpr char kManagerName[] = "Tarnwick Manager";

// One single-line inline SVG element: the mark shown above the line.
extern const char kBrowserPageLogo[];

// One line of HTML. The message and the language tag are HTML-escaped.
std::string ManagerBrowserPageHtml(const std::string& message, const std::string& languageTag);

}  // namespace brindle
