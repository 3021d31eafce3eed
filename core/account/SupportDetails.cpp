/*
 * Builds the text a user can pass on to support: an error view with details to copy, and a mail
 * link that carries the error code. The version and system texts go through the scrubber, which
 * splits them into words, replaces those that look personal and then cuts the result to the limit.
 * Code, action and details of a view all come from the same failure.
 */
#include "core/account/SupportDetails.h"

#include <cstddef>
#include <vector>

#include "BuildSettings.h"
#include "core/account/BrowserPage.h"
#include "core/text/ManagerText.h"

namespace brindle {

namespace {

constexpr std::size_t kScrubLimit = 80;

// A match anywhere removes the whole word, so text glued to an address or a path goes with it.
bool LooksPersonal(const std::string& word) {
  if (word.find('@') != std::string::npos || word.find('\\') != std::string::npos) return true;
  if (word.find("/Users") != std::string::npos || word.find("/home") != std::string::npos) return true;
  // Catches absolute paths outside the home folders: "/tmp/a" is removed, "x86/64" stays.
  if (word[0] == '/') return true;
  // A drive path such as "C:/dir" or "D:\dir".
  return word.size() >= 3 && word[1] == ':' && (word[2] == '/' || word[2] == '\\');
}

// Drops an incomplete UTF-8 sequence left at the end by a cut, so the text stays valid UTF-8.
void DropCutCharacter(std::string& text) {
  std::size_t start = text.size();
  std::size_t continuation = 0;
  // Steps back over trailing continuation bytes (10xxxxxx) to the byte that should lead them.
  while (start > 0 && continuation < 4 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) {
    --start;
    ++continuation;
  }
  if (start == 0) return;
  const auto lead = static_cast<unsigned char>(text[start - 1]);
  std::size_t length = 1;
  if ((lead & 0xE0) == 0xC0)
    length = 2;
  else if ((lead & 0xF0) == 0xE0)
    length = 3;
  else if ((lead & 0xF8) == 0xF0)
    length = 4;
  else
    return;  // ASCII or a stray byte: nothing was cut in half
  // A three-byte lead with one continuation gives 1 + 1 < 3, so both bytes go; with two it is
  // complete and stays.
  if (continuation + 1 < length) text.resize(start - 1);
}

}  // namespace

std::string ScrubForSupport(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // Line breaks separate words too, so a scrubbed value cannot add lines to the details. The
    // byte is compared unsigned because a UTF-8 byte held in a signed char would be negative and
    // pass for a blank.
    if (byte <= 32 || byte == 127) {
      if (!word.empty()) words.push_back(word);
      word.clear();
      continue;
    }
    word += c;
  }
  if (!word.empty()) words.push_back(word);

  std::string out;
  for (const std::string& w : words) {
    if (!out.empty()) out += ' ';
    out += LooksPersonal(w) ? "[removed]" : w;
  }
  if (out.size() <= kScrubLimit) return out;

  out.resize(kScrubLimit);
  // Never show a "[removed]" cut in half.
  const std::size_t open = out.rfind('[');
  // With 75 bytes ahead of the marker, the cut at 80 leaves "[remo", and the text shrinks back to
  // those 75.
  if (open != std::string::npos && out.find(']', open) == std::string::npos) out.resize(open);
  DropCutCharacter(out);
  return out;
}

std::string ManagerErrorDetails(ManagerFailure failure, const std::string& version, const std::string& system,
                                std::int32_t httpStatus) {
  std::string details = std::string(kManagerName) + " " + ScrubForSupport(version) + "\n";
  details += "System: " + ScrubForSupport(system) + "\n";
  details += "Step: " + ManagerErrorStep(failure) + "\n";
  details += "Code: " + ManagerErrorCode(failure);
  if (httpStatus >= 1 && httpStatus <= 999) details += "\nHTTP: " + std::to_string(httpStatus);
  return details;
}

ManagerErrorView MakeErrorView(ManagerFailure failure, const std::string& version, const std::string& system,
                               std::int32_t httpStatus) {
  ManagerErrorView view;
  view.code = ManagerErrorCode(failure);
  view.codeLine = Tr("Error code: {code}", {{"code", view.code}});
  view.action = ManagerErrorAction(failure);
  view.details = ManagerErrorDetails(failure, version, system, httpStatus);
  view.detailsLabel = Tr("Copy details");
  view.copiedLine = Tr("Details copied.");
  return view;
}

std::string SupportMailtoUrl(const std::string& code) {
  std::string kept;
  for (char c : code) {
    // What is kept needs no escaping in a link and cannot start another mail field: "AB-12&cc=x"
    // becomes "AB-12".
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-') kept += c;
  }
  const std::string link = std::string("mailto:") + TW_SETTING_SUPPORT_ADDRESS;
  if (kept.empty()) return link;
  return link + "?subject=Tarnwick%20" + kept;
}

bool SupportNeedsAddressWindow(bool mailLinkOpened) { return !mailLinkOpened; }

}  // namespace brindle
