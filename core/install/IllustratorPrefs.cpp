/*
 * Extracts a folder path that the preferences text stores as hex digits spread over lines. The
 * text is split into lines, the switch must read 1, and the lines after the "/plugins [" line up
 * to the closing bracket are joined and decoded. Every failed check gives the same empty result,
 * so a caller cannot tell a switched-off folder from a malformed one.
 */
#include "core/install/IllustratorPrefs.h"

#include <cstdlib>
#include <vector>

#include "core/encoding/Hex.h"

namespace brindle {
namespace {

constexpr char kLoadKey[] = "/loadAdditionalPlugins ";
constexpr char kPluginsKey[] = "/plugins [";

std::string Trim(const std::string& text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && blank(text[begin])) ++begin;
  while (end > begin && blank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// Every carriage return and every line feed ends a line; what follows the last one is a line too.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "\r\n" pair yields an extra empty line, which does no harm: it matches no key and adds
    // nothing to the hex.
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// The first line beginning with the key, or lines.size().
std::size_t FindPrefLine(const std::vector<std::string>& lines, const char* key) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].starts_with(key)) return i;
  }
  return lines.size();
}

}  // namespace

std::string AdditionalPluginsFolderFromPrefs(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  const std::size_t load = FindPrefLine(lines, kLoadKey);
  if (load == lines.size()) return "";
  if (Trim(lines[load].substr(sizeof kLoadKey - 1)) != "1") return "";

  const std::size_t plugins = FindPrefLine(lines, kPluginsKey);
  if (plugins == lines.size()) return "";
  const std::string count = Trim(lines[plugins].substr(sizeof kPluginsKey - 1));
  // A count without digits reads as 0, which turns the length check below off.
  const long length = std::strtol(count.c_str(), nullptr, 10);

  std::string hex;
  for (std::size_t i = plugins + 1; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (line.starts_with("]")) break;
    hex += line;
  }
  if (hex.empty()) return "";
  std::vector<unsigned char> bytes;
  if (!HexDecode(hex, bytes)) return "";
  // With a count of 4, "2F612F62" decodes to the four bytes "/a/b" and passes; a count of 5 would
  // give empty.
  if (length >= 1 && bytes.size() != static_cast<unsigned long>(length)) return "";
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace brindle
