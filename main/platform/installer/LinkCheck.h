// Where the links of a build being unpacked lead. The tree written so far is known here, entry
// by entry, so a link's target is followed in memory as the kernel would follow it: through the
// links of the build, ".." taken from where a link really leads. A link passed through on the way
// is taken at the place it was found to lead, so each link's target is walked once and the check
// grows with the size of the targets, not with the square of the number of links.
//
// A link is refused when its target is empty, absolute or holds "\", when following it climbs
// above the unpacking folder, passes more than 40 links (the kernel's own limit) or goes round in
// a loop, or when it names a path longer than the system allows. An entry over or through a name
// an earlier entry made a link is refused: the writer replaces such a link, and the picture here
// would no longer be the disk's. A name the tree does not hold is taken as a plain name; should a
// later entry put a link where a target passed, every link is walked again once the last entry is
// in, its target read back from what was written.
//
// The memory kept is one small record a name of the tree: targets are not kept, and names passed
// only by targets are not added, so what an archive makes the check hold is bounded by its own
// names. Names are found in an ordered table, whose cost does not depend on what they are.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class LinkCheck {
 public:
  // A link's target by its path below the unpacking folder, as written; none when it cannot be read.
  using TargetOf = std::function<std::optional<std::string>(const std::string& path)>;

  // `rootLength`: the length of the unpacking folder's path, which the paths below it add to.
  explicit LinkCheck(std::size_t rootLength);
  ~LinkCheck();
  LinkCheck(const LinkCheck&) = delete;
  LinkCheck& operator=(const LinkCheck&) = delete;

  // A folder or file about to be written at `parts` (a plain name's parts); the folders above it
  // are made with it. False when it would be written over or through an earlier link.
  bool addItem(const std::vector<std::string>& parts, bool folder);
  // A link about to be written at `parts`. False when the tree so far already shows that it
  // leads out, or something is there already, or an earlier link is on its way.
  bool addLink(const std::vector<std::string>& parts, const std::string& target);
  // Once the last entry is in: the path of a link that leads out of the finished tree, if any.
  std::optional<std::string> leavingLink(const TargetOf& targetOf);

 private:
  struct Tree;
  std::unique_ptr<Tree> tree_;
};
