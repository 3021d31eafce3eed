#include "main/platform/installer/LinkCheck.h"

#include <climits>
#include <cstdint>
#include <map>
#include <string_view>

namespace {

constexpr int kMaxHops = 40;  // as the kernel's own limit on links in one path
constexpr int kRoot = 0;

// Whether a link's target may be walked: not empty, not absolute, no "\".
bool PlainTarget(std::string_view target) {
  return !target.empty() && target.front() != '/' && target.find('\\') == std::string_view::npos;
}

// Calls `each` with every part of the target, "." and empty parts left out as the kernel does;
// false as soon as `each` answers false.
template <typename Each>
bool EachPart(std::string_view target, Each&& each) {
  std::size_t start = 0;
  while (start <= target.size()) {
    std::size_t end = target.find('/', start);
    if (end == std::string_view::npos) end = target.size();
    const std::string_view part = target.substr(start, end - start);
    if (!part.empty() && part != "." && !each(part)) return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

struct LinkCheck::Tree {
  enum class Kind : std::uint8_t { folder, file, link };
  struct Node {
    int parent;
    Kind kind;
    // A target passed through a name in this folder that the tree did not hold yet.
    bool passed = false;
    int link = -1;                      // for a link: its place in `links`
    std::size_t pathLength;             // of the node's path on disk
    const std::string* name = nullptr;  // the table's copy; none for the root
  };
  struct Link {
    int node;
    enum class State : std::uint8_t { open, walking, done } state = State::open;
    int hops = 0;  // links passed on the way, these links' own included
    // Where the target leads, never a link: a node, and below it as many names the tree does not
    // hold, taken as plain names, the path then `landsLength` long.
    int lands = kRoot;
    int landsBeyond = 0;
    std::size_t landsLength = 0;
  };
  struct Key {
    int parent;
    std::string name;
  };
  struct Probe {
    int parent;
    std::string_view name;
  };
  // By folder, then by name's bytes: a lookup costs the same whatever names an archive chooses.
  struct Before {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      if (a.parent != b.parent) return a.parent < b.parent;
      return std::string_view(a.name) < std::string_view(b.name);
    }
  };

  std::vector<Node> nodes;
  std::map<Key, int, Before> children;
  std::vector<Link> links;
  // The folders of the previous entry: entries come folder by folder, so most share them.
  std::vector<int> trail;
  // A link was put where a target had passed as a plain name: what the walks so far found may
  // have changed, so links are walked once more at the end, and only then.
  bool walkAgain = false;
  // At the end: reads back the targets of the links walked again.
  const TargetOf* targetOf = nullptr;

  int find(int parent, std::string_view name) const {
    const auto found = children.find(Probe{parent, name});
    return found == children.end() ? -1 : found->second;
  }

  // A new node; -1 when its path is longer than the system allows.
  int make(int parent, std::string_view name, Kind kind) {
    const std::size_t length = nodes[static_cast<std::size_t>(parent)].pathLength + 1 + name.size();
    if (name.size() > NAME_MAX || length >= PATH_MAX) return -1;
    const int at = static_cast<int>(nodes.size());
    const auto made = children.emplace(Key{parent, std::string(name)}, at).first;
    nodes.push_back({parent, kind, false, -1, length, &made->first.name});
    return at;
  }

  // The folder an entry at `parts` is written into, its folders made; -1 when one is a link or
  // the path is too long.
  int folderOf(const std::vector<std::string>& parts) {
    const std::size_t folders = parts.size() - 1;
    std::size_t same = 0;
    while (same < folders && same < trail.size() && *nodes[static_cast<std::size_t>(trail[same])].name == parts[same])
      ++same;
    trail.resize(same);
    int at = trail.empty() ? kRoot : trail.back();
    for (std::size_t i = same; i < folders; ++i) {
      int next = find(at, parts[i]);
      if (next < 0) next = make(at, parts[i], Kind::folder);
      if (next < 0 || nodes[static_cast<std::size_t>(next)].kind == Kind::link) return -1;
      at = next;
      trail.push_back(at);
    }
    return at;
  }

  // Whether a target passed a name the tree did not hold in one of the folders above `node`.
  bool passedAbove(int node) const {
    for (int at = node; at != kRoot;) {
      at = nodes[static_cast<std::size_t>(at)].parent;
      if (nodes[static_cast<std::size_t>(at)].passed) return true;
    }
    return false;
  }

  std::string pathOf(int node) const {
    std::vector<const std::string*> names;
    for (int at = node; at != kRoot; at = nodes[static_cast<std::size_t>(at)].parent)
      names.push_back(nodes[static_cast<std::size_t>(at)].name);
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) path += (path.empty() ? "" : "/") + **name;
    return path;
  }

  // Walks link `index`'s target unless that was done, reading it back when it is not given.
  bool walked(std::size_t index, int depth, const std::string* given = nullptr) {
    if (links[index].state == Link::State::done) return true;
    if (given != nullptr) return walk(index, *given, depth);
    if (targetOf == nullptr) return false;
    const std::optional<std::string> target = (*targetOf)(pathOf(links[index].node));
    return target && walk(index, *target, depth);
  }

  // Follows link `index`'s target from its folder, each link on the way by what it was found to
  // lead to. `depth`: links whose walk is under way beneath this one.
  bool walk(std::size_t index, std::string_view target, int depth) {
    Link& link = links[index];
    if (link.state == Link::State::walking || depth > kMaxHops || !PlainTarget(target))
      return false;  // a loop, or too many links
    link.state = Link::State::walking;
    int at = nodes[static_cast<std::size_t>(link.node)].parent;
    std::vector<std::size_t> beyond;  // the path lengths of the names past `at` the tree does not hold
    int hops = 0;
    const bool inside = EachPart(target, [&](std::string_view part) {
      if (part == "..") {
        if (!beyond.empty()) {
          beyond.pop_back();
          return true;
        }
        if (at == kRoot) return false;
        at = nodes[static_cast<std::size_t>(at)].parent;
        return true;
      }
      const std::size_t length =
          (beyond.empty() ? nodes[static_cast<std::size_t>(at)].pathLength : beyond.back()) + 1 + part.size();
      if (part.size() > NAME_MAX || length >= PATH_MAX) return false;
      const int next = beyond.empty() ? find(at, part) : -1;
      if (next < 0) {
        if (beyond.empty()) nodes[static_cast<std::size_t>(at)].passed = true;
        beyond.push_back(length);
        return true;
      }
      at = next;
      const int inner = nodes[static_cast<std::size_t>(at)].link;
      if (inner < 0) return true;
      if (!walked(static_cast<std::size_t>(inner), depth + 1)) return false;
      const Link& passed = links[static_cast<std::size_t>(inner)];
      hops += 1 + passed.hops;
      if (hops > kMaxHops) return false;
      at = passed.lands;
      // Past a link that leads beyond the tree, the names' own lengths are not kept: the longest counts.
      beyond.assign(static_cast<std::size_t>(passed.landsBeyond), passed.landsLength);
      return true;
    });
    if (!inside) return false;
    Link& done = links[index];
    done.state = Link::State::done;
    done.hops = hops;
    done.lands = at;
    done.landsBeyond = static_cast<int>(beyond.size());
    done.landsLength = beyond.empty() ? nodes[static_cast<std::size_t>(at)].pathLength : beyond.back();
    return true;
  }
};

LinkCheck::LinkCheck(std::size_t rootLength) : tree_(std::make_unique<Tree>()) {
  tree_->nodes.push_back({kRoot, Tree::Kind::folder, false, -1, rootLength, nullptr});
}

LinkCheck::~LinkCheck() = default;

bool LinkCheck::addItem(const std::vector<std::string>& parts, bool folder) {
  Tree& tree = *tree_;
  const int parent = tree.folderOf(parts);
  if (parent < 0) return false;
  const int at = tree.find(parent, parts.back());
  if (at >= 0) return tree.nodes[static_cast<std::size_t>(at)].kind != Tree::Kind::link;
  // Too long a path cannot be written, which stops the unpacking there.
  return tree.make(parent, parts.back(), folder ? Tree::Kind::folder : Tree::Kind::file) >= 0;
}

bool LinkCheck::addLink(const std::vector<std::string>& parts, const std::string& target) {
  Tree& tree = *tree_;
  if (!PlainTarget(target)) return false;
  const int parent = tree.folderOf(parts);
  if (parent < 0 || tree.find(parent, parts.back()) >= 0) return false;  // taken: nothing is written over it unchecked
  const int at = tree.make(parent, parts.back(), Tree::Kind::link);
  if (at < 0) return false;
  tree.nodes[static_cast<std::size_t>(at)].link = static_cast<int>(tree.links.size());
  tree.links.push_back({at});
  if (!tree.walkAgain && tree.passedAbove(at)) tree.walkAgain = true;
  return tree.walkAgain || tree.walked(tree.links.size() - 1, 0, &target);
}

std::optional<std::string> LinkCheck::leavingLink(const TargetOf& targetOf) {
  Tree& tree = *tree_;
  if (!tree.walkAgain) return std::nullopt;  // every link was walked in the finished tree's image
  for (Tree::Link& link : tree.links) link.state = Tree::Link::State::open;
  tree.targetOf = &targetOf;
  for (std::size_t i = 0; i < tree.links.size(); ++i) {
    if (!tree.walked(i, 0)) return tree.pathOf(tree.links[i].node);
  }
  return std::nullopt;
}
