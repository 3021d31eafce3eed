// The system clipboard ("Copy details", the support address). The window layer makes the real
// one (it needs the GUI application) and hands it to the manager state.
#pragma once

#include <string>

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(const std::string& text) = 0;
};
