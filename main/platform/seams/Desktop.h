// The user's desktop: opening addresses in the default programs, the default browser's name,
// showing a file in the file manager, the Trash, and starting another program on its own.
#pragma once

#include <string>
#include <vector>

class Desktop {
 public:
  virtual ~Desktop() = default;

  // Hands an address (https, mailto) to the program the desktop names for its scheme. False when
  // no program takes it.
  virtual bool openUrl(const std::string& url) = 0;
  // The display name of the default web browser; empty when the desktop names none.
  virtual std::string defaultBrowserName() = 0;
  // Shows the file or folder selected in the file manager; false when nothing could show it.
  virtual bool reveal(const std::string& path) = 0;
  // Moves a file or folder to the user's Trash; false when it stays where it was.
  virtual bool moveToTrash(const std::string& path) = 0;
  // Starts a program as a process of its own that outlives this one (arguments passed as they
  // are, no shell); false when it could not be started.
  virtual bool startDetached(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

// The Linux desktop: xdg-open and xdg-mime, the file manager over D-Bus, the freedesktop Trash.
class LinuxDesktop final : public Desktop {
 public:
  bool openUrl(const std::string& url) override;
  std::string defaultBrowserName() override;
  bool reveal(const std::string& path) override;
  bool moveToTrash(const std::string& path) override;
  bool startDetached(const std::string& program, const std::vector<std::string>& arguments) override;
};
