#include "main/platform/installer/LinkCheck.h"

#include <climits>
#include <functional>
#include <unordered_map>

namespace {

constexpr int kMaxHops = 40;  // as the kernel's own limit on links in one path
constexpr int kRoot = 0;

// The parts of a link's target; none when it is empty, absolute or holds "\\". "." parts and
// empty parts are dropped, as the kernel does.
std::optional<std::vector<std::string>> TargetParts(const std::string& target) {
  if (target.empty() || target.front() == '/' || target.find('\\') != std::string::npos) return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  for (const char c : target + "/") {
    if (c != '/') {
      part += c;
      continue;
    }
    if (!part.empty() && part != ".") parts.push_back(part);
    part.clear();
  }
  return parts;
}

}  // namespace

struct LinkCheck::Tree {
  // `missing`: a name only a target has passed through; nothing is written there (yet).
  enum class Kind { missing, folder, file, link };
  struct Node {
    int parent;
    Kind kind;
    std::size_t pathLength;  // of the node's path on disk
    int link = -1;           // for a link: its place in `links`
  };
  struct Link {
    int node;
    std::string name;
    std::vector<std::string> target;
    enum class State { open, walking, done } state = State::open;
    int lands = kRoot;  // where the target leads: never a link
    int hops = 0;       // links passed on the way, these links' own included
  };
  struct ChildKey {
    int parent;
    std::string name;
    bool operator==(const ChildKey&) const = default;
  };
  struct ChildHash {
    std::size_t operator()(const ChildKey& key) const {
      return std::hash<std::string>{}(key.name) ^ (static_cast<std::size_t>(key.parent) * 0x9e3779b97f4a7c15ULL);
    }
  };

  std::vector<Node> nodes;
  std::unordered_map<ChildKey, int, ChildHash> children;
  std::vector<Link> links;
  // A link was put where a target had passed as a plain name: what the walks so far found may
  // have changed, so links are walked once more at the end, and only then.
  bool walkAgain = false;

  // The node of `name` in `parent`, made as missing when it is not there; -1 when its path is
  // longer than the system allows.
  int child(int parent, const std::string& name) {
    const std::size_t length = nodes[static_cast<std::size_t>(parent)].pathLength + 1 + name.size();
    if (name.size() > NAME_MAX || length >= PATH_MAX) return -1;
    const auto [place, made] = children.try_emplace(ChildKey{parent, name}, static_cast<int>(nodes.size()));
    if (made) nodes.push_back({parent, Kind::missing, length});
    return place->second;
  }

  // The folder an entry at `parts` is written into, its folders made.
  int folderOf(const std::vector<std::string>& parts) {
    int at = kRoot;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      at = child(at, parts[i]);
      if (at < 0) return -1;
      Node& node = nodes[static_cast<std::size_t>(at)];
      if (node.kind == Kind::missing) node.kind = Kind::folder;
    }
    return at;
  }

  // Follows link `index`'s target from its folder, each link on the way by what it was found to
  // lead to. `depth`: links whose walk is under way beneath this one.
  bool walk(std::size_t index, int depth) {
    Link& link = links[index];
    if (link.state == Link::State::done) return true;
    if (link.state == Link::State::walking || depth > kMaxHops) return false;  // a loop, or too many links
    link.state = Link::State::walking;
    int at = nodes[static_cast<std::size_t>(link.node)].parent;
    int hops = 0;
    for (const std::string& part : link.target) {
      if (part == "..") {
        if (at == kRoot) return false;
        at = nodes[static_cast<std::size_t>(at)].parent;
        continue;
      }
      at = child(at, part);
      if (at < 0) return false;
      const int inner = nodes[static_cast<std::size_t>(at)].link;
      if (inner < 0) continue;
      if (!walk(static_cast<std::size_t>(inner), depth + 1)) return false;
      hops += 1 + links[static_cast<std::size_t>(inner)].hops;
      if (hops > kMaxHops) return false;
      at = links[static_cast<std::size_t>(inner)].lands;
    }
    Link& walked = links[index];
    walked.state = Link::State::done;
    walked.lands = at;
    walked.hops = hops;
    return true;
  }
};

LinkCheck::LinkCheck(std::size_t rootLength) : tree_(std::make_unique<Tree>()) {
  tree_->nodes.push_back({kRoot, Tree::Kind::folder, rootLength});
}

LinkCheck::~LinkCheck() = default;

void LinkCheck::addItem(const std::vector<std::string>& parts, bool folder) {
  const int parent = tree_->folderOf(parts);
  if (parent < 0) return;  // too long a path: the entry cannot be written, which stops the unpacking
  const int at = tree_->child(parent, parts.back());
  if (at < 0) return;
  Tree::Node& node = tree_->nodes[static_cast<std::size_t>(at)];
  if (node.kind == Tree::Kind::missing) node.kind = folder ? Tree::Kind::folder : Tree::Kind::file;
}

bool LinkCheck::addLink(const std::vector<std::string>& parts, const std::string& name, const std::string& target) {
  auto targetParts = TargetParts(target);
  if (!targetParts) return false;
  Tree& tree = *tree_;
  const int parent = tree.folderOf(parts);
  if (parent < 0) return false;
  const std::size_t known = tree.nodes.size();
  const int at = tree.child(parent, parts.back());
  if (at < 0) return false;
  Tree::Node& node = tree.nodes[static_cast<std::size_t>(at)];
  if (node.kind != Tree::Kind::missing) return false;  // taken: nothing is written over it unchecked
  if (static_cast<std::size_t>(at) < known) tree.walkAgain = true;  // a target passed through here
  node.kind = Tree::Kind::link;
  node.link = static_cast<int>(tree.links.size());
  tree.links.push_back({at, name, std::move(*targetParts)});
  return tree.walkAgain || tree.walk(tree.links.size() - 1, 0);
}

std::optional<std::string> LinkCheck::leavingLink() {
  Tree& tree = *tree_;
  if (!tree.walkAgain) return std::nullopt;  // every link was walked in the finished tree's image
  for (Tree::Link& link : tree.links) link.state = Tree::Link::State::open;
  for (std::size_t i = 0; i < tree.links.size(); ++i) {
    if (!tree.walk(i, 0)) return tree.links[i].name;
  }
  return std::nullopt;
}
