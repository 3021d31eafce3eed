/*
 * Writes and reads the messages that start the manager on a screen or ask the plug-in to open its
 * panel: launch arguments, an open address and a small request text. Each of these has a writer
 * and a parser, so the two must change together. The parsers drop or reject what they do not know,
 * and screen names they read pass through ManagerScreenKnown. Application paths are compared
 * through Normalized, which ManagerOpenRequestIsForMe combines with a time window. Nothing is kept
 * between calls.
 */
#include "core/screens/OpenRequest.h"

#include <array>
#include <limits>
#include <utility>

#include "core/encoding/Ascii.h"
#include "core/encoding/Hex.h"

namespace brindle {
namespace {

constexpr char kOpenUrlPrefix[] = "tarnwick-manager://open?";
constexpr std::int64_t kMaxAheadSeconds = 5;
constexpr std::int64_t kMaxAgeSeconds = 120;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

// Bytes outside this set are percent-encoded, among them &, =, # and %, which ParseManagerOpenUrl
// would otherwise take as structure.
bool StaysInUrl(unsigned char c) {
  return IsAsciiLetter(static_cast<char>(c)) || IsAsciiDigit(static_cast<char>(c)) || c == '-' || c == '.' ||
         c == '/' || c == '_' || c == '~';
}

// Turns %41 into 4 * 16 + 1 = 65, the letter A. A broken escape such as %4 at the end or %zz is
// copied as it stands, and a plus sign stays a plus sign.
std::string PercentDecode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && HexDigitValue(text[i + 1]) >= 0 && HexDigitValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(HexDigitValue(text[i + 1]) * 16 + HexDigitValue(text[i + 2])));
      i += 2;
      continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

// Lines cut at line feeds, one trailing carriage return removed, empty lines dropped.
std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The bound includes size() so that the piece after the last line feed is read too; start then
  // becomes size() + 1 and ends the loop.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// 1 to 18 decimal digits and nothing else: the value always fits.
bool ReadShortDecimal(const std::string& text, std::int64_t& value) {
  if (text.empty() || text.size() > 18) return false;
  value = 0;
  for (char c : text) {
    if (!IsAsciiDigit(c)) return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// Gives a form for comparing, not for opening: ASCII letters become small, both slashes separate,
// and empty and "." parts vanish. C:\Apps\.\Ai/ becomes c:/apps/ai, and a lone / becomes empty.
// Parts named ".." stay, since the file system is not consulted.
std::string Normalized(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  auto flush = [&] {
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  };
  for (char c : path) {
    if (c == '/' || c == '\\') {
      flush();
      continue;
    }
    part.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  flush();

  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const bool drive = i == 0 && parts[i].size() == 2 && parts[i][0] >= 'a' && parts[i][0] <= 'z' && parts[i][1] == ':';
    if (!drive) out.push_back('/');
    out += parts[i];
  }
  return out;
}

}  // namespace

std::string ManagerLaunchArguments(const std::string& lead, const std::string& illustrator) {
  if (illustrator.empty()) return lead;
  return lead + " --illustrator \"" + illustrator + "\"";
}

std::string ManagerOpenUrl(const std::string& screen, const std::string& illustrator) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : illustrator) {
    // A plain char may be negative for bytes from 0x80 up, and would then index kHex out of range.
    const auto byte = static_cast<unsigned char>(c);
    if (StaysInUrl(byte)) {
      encoded.push_back(c);
      continue;
    }
    encoded.push_back('%');
    encoded.push_back(kHex[byte >> 4]);
    encoded.push_back(kHex[byte & 0x0F]);
  }
  return "tarnwick-manager://open?screen=" + screen + "&illustrator=" + encoded;
}

bool ManagerScreenKnown(const std::string& name) {
  static const std::array<std::string, 5> kScreens = {"account", "signin", "update", "check-update", "show"};
  for (const std::string& screen : kScreens) {
    if (name == screen) return true;
  }
  return false;
}

ManagerLaunch ParseManagerLaunchArguments(const std::vector<std::string>& arguments) {
  ManagerLaunch launch;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--illustrator") {
      // Stepping over the path keeps it from being read as a screen. A last argument without a
      // path is ignored.
      if (i + 1 < arguments.size()) launch.illustrator = arguments[++i];
      continue;
    }
    // The first known screen wins here, while a repeated --illustrator overwrites the earlier
    // path.
    if (launch.screen.empty() && StartsWith(argument, "--") && ManagerScreenKnown(argument.substr(2))) {
      launch.screen = argument.substr(2);
    }
  }
  return launch;
}

ManagerLaunch ParseManagerOpenUrl(const std::string& url) {
  ManagerLaunch launch;
  if (!StartsWith(url, kOpenUrlPrefix)) return launch;
  // sizeof counts the closing null character, hence the minus one.
  std::string query = url.substr(sizeof(kOpenUrlPrefix) - 1);
  query = query.substr(0, query.find('#'));

  std::size_t start = 0;
  while (start <= query.size()) {
    std::size_t end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string part = query.substr(start, end - start);
    // Moves on before the continue below; otherwise a part lacking an equals sign would be read
    // again forever.
    start = end + 1;
    const std::size_t equals = part.find('=');
    if (equals == std::string::npos) continue;
    const std::string key = part.substr(0, equals);
    const std::string value = part.substr(equals + 1);
    if (key == "screen" && ManagerScreenKnown(value)) launch.screen = value;
    if (key == "illustrator") launch.illustrator = PercentDecode(value);
  }
  return launch;
}

std::string ManagerOpenRequestText(const std::string& app, std::int64_t time) {
  if (app.find_first_of("\r\n") != std::string::npos) return "";
  return "app=" + app + "\ntime=" + std::to_string(time) + "\n";
}

bool ParseManagerOpenRequest(const std::string& text, ManagerOpenRequest& request) {
  // Cleared first, so each false return below leaves an empty record.
  request = ManagerOpenRequest{};
  bool haveApp = false;
  bool haveTime = false;
  std::string app;
  std::string time;
  for (const std::string& line : NonEmptyLines(text)) {
    // A second app or time line fails these tests and reaches the return false below, so a
    // repeated field rejects the text. The order of the two is free.
    if (StartsWith(line, "app=") && !haveApp) {
      haveApp = true;
      app = line.substr(4);
      continue;
    }
    if (StartsWith(line, "time=") && !haveTime) {
      haveTime = true;
      time = line.substr(5);
      continue;
    }
    return false;
  }
  std::int64_t seconds = 0;
  if (!haveApp || !haveTime || !ManagerAppPathIsAbsolute(app) || !ReadShortDecimal(time, seconds)) return false;
  request.app = app;
  request.time = seconds;
  return true;
}

bool ManagerAppPathIsAbsolute(const std::string& path) {
  if (StartsWith(path, "/")) return true;
  return path.size() >= 3 && IsAsciiLetter(path[0]) && path[1] == ':' && (path[2] == '/' || path[2] == '\\');
}

bool ManagerOpenRequestSameApp(const std::string& a, const std::string& b) {
  const std::string normalizedA = Normalized(a);
  return !normalizedA.empty() && normalizedA == Normalized(b);
}

// A request written at 1000 is accepted while now lies between 995 and 1120.
bool ManagerOpenRequestIsForMe(const ManagerOpenRequest& request, const std::string& app, std::int64_t now) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  if (!ManagerOpenRequestSameApp(request.app, app)) return false;
  // Written in the order that cannot overflow for any pair of times.
  const bool notTooFarAhead = now > kMax - kMaxAheadSeconds || request.time <= now + kMaxAheadSeconds;
  const bool notTooOld = request.time > kMax - kMaxAgeSeconds || now <= request.time + kMaxAgeSeconds;
  return notTooFarAhead && notTooOld;
}

std::string ManagerOpenRequestEventName(std::uint64_t number) {
  return std::string(kManagerOpenRequestSignal) + "." + std::to_string(number);
}

}  // namespace brindle
