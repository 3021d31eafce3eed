// Where the links of a build being unpacked lead. The tree written so far is known here, entry
// by entry, so a link's target is followed in memory as the kernel would follow it: through the
// links of the build, ".." taken from where a link really leads. A link passed through on the way
// is taken at the place it was found to lead, so each link's target is walked once and the check
// grows with the size of the targets, not with the square of the number of links.
//
// A link is refused when its target is empty, absolute or holds "\", when following it climbs
// above the unpacking folder, passes more than 40 links (the kernel's own limit) or goes round in
// a loop, or when it names a path longer than the system allows. A name the tree does not hold is
// taken as a plain name; should a later entry put a link there, every link is walked again once
// the last entry is in.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LinkCheck {
 public:
  // `rootLength`: the length of the unpacking folder's path, which the paths below it add to.
  explicit LinkCheck(std::size_t rootLength);
  ~LinkCheck();
  LinkCheck(const LinkCheck&) = delete;
  LinkCheck& operator=(const LinkCheck&) = delete;

  // A folder or file about to be written at `parts` (a plain name's parts); the folders above it
  // are made with it.
  void addItem(const std::vector<std::string>& parts, bool folder);
  // A link about to be written at `parts`, named `name` in the archive. False when the tree so
  // far already shows that it leads out, or something is there already.
  bool addLink(const std::vector<std::string>& parts, const std::string& name, const std::string& target);
  // Once the last entry is in: the name of a link that leads out of the finished tree, if any.
  std::optional<std::string> leavingLink();

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};
