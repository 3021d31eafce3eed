// What the user can hand to support: the error view of a failure with its details text (personal
// data scrubbed out), and the support mail link.
#pragma once

#include <cstdint>
#include <string>

#include "core/screens/ManagerFailure.h"

namespace brindle {

// At most 80 bytes; words that look like an e-mail address or a file path become "[removed]".
std::string ScrubForSupport(const std::string& text);

// "Tarnwick Manager {version}", "System: ...", "Step: ...", "Code: ..." and, for a status from
// 1 to 999, "HTTP: {status}", one a line.
std::string ManagerErrorDetails(ManagerFailure failure, const std::string& version, const std::string& system,
                                std::int32_t httpStatus);

struct ManagerErrorView {
  std::string code;
  std::string codeLine;
  std::string action;
  std::string details;
  std::string detailsLabel;
  std::string copiedLine;
};

ManagerErrorView MakeErrorView(ManagerFailure failure, const std::string& version, const std::string& system,
                               std::int32_t httpStatus);

// "mailto:{support}?subject=Tarnwick%20{code}"; only "A"-"Z", "0"-"9" and "-" of the code are kept,
// and the bare link is given when none remain.
std::string SupportMailtoUrl(const std::string& code);

// When the mail link could not be opened, the address is shown in a window of its own.
bool SupportNeedsAddressWindow(bool mailLinkOpened);

}  // namespace brindle
