#include "core/install/InstallScript.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "core/encoding/Hex.h"
#include "core/encoding/Sha256.h"

namespace brindle {

namespace {

using Tools = InstallTools;

std::string RemoveCommand(const std::string& path) { return std::string(Tools::kRemove) + " -rf " + ShellQuote(path); }

// True in the shell when something stands at the path, a dangling link included, as the
// runner's Exists sees it.
std::string StandsAt(const std::string& quoted) { return "[ -e " + quoted + " ] || [ -L " + quoted + " ]"; }

// Moves go through this function: like the runner's, a move never replaces or lands inside
// whatever stands at its destination. Forward moves have a guard line as well, but undo and
// commit moves have none.
constexpr char kMoveFunction[] = "move_new";

std::string MoveFunctionLine() {
  return std::string(kMoveFunction) + "() { if " + StandsAt("\"$2\"") + "; then return 1; fi; " + Tools::kMove +
         " -T -- \"$1\" \"$2\"; }";
}

std::string StandsFunctionLine() { return "stands() { " + StandsAt("\"$1\"") + "; }"; }

// Every link of the copy ($@, found below the copy's folder, the current one) must be relative,
// must never climb above the copy as its text reads, and must lead, once every link on its way is
// followed, to something inside the copy ($top).
std::string LinksStayInside() {
  const std::string readLink = Tools::kReadLink;
  return "top=$1; shift; set -f; for l do t=$(" + readLink +
         " -- \"$l\") || exit 1; case $t in /*|\"\") exit 1;; esac; "
         "d=${l#./}; n=0; while case $d in */*) true;; *) false;; esac; do n=$((n+1)); d=${d#*/}; done; "
         "IFS=/; for c in $t; do case $c in \"\"|.) ;; ..) n=$((n-1)); [ $n -ge 0 ] || exit 1;; *) n=$((n+1));; "
         "esac; done; unset IFS; p=$(" +
         readLink + " -e -- \"$l\") || exit 1; case $p in \"$top\"|\"$top\"/*) ;; *) exit 1;; esac; done";
}

// The digest of the copy (the current folder) that PlacedBundleDigest foretells: every item but
// the signature file as "<path>\t<type>\t<mode>\t<link target>", then every file as
// "<path>\t<sha256>", each part sorted by bytes.
std::string CopyDigestCommand() {
  const std::string find = std::string("LC_ALL=C ") + Tools::kFind + " . -mindepth 1 ! -path ./" + kBundleSignatureFile;
  const std::string sort = std::string(" | LC_ALL=C ") + Tools::kSort;
  return "{ " + find + " -printf '%P\\t%y\\t%m\\t%l\\n'" + sort + "; " + find + " -type f -exec " + Tools::kSha256 +
         " -- {} + | " + Tools::kSed + " -n 's|^\\([0-9a-f]\\{64\\}\\)  \\./\\(.*\\)$|\\2\\t\\1|p'" + sort + "; } | " +
         Tools::kSha256 + " | " + Tools::kCut + " -c1-64";
}

// The owner folder: the script enters it once, and only when it is a real folder of the owner
// where the plan says (no link on the way from its parent); $here keeps where that is.
std::string EnterOwnerFolderLine(const InstallPlan& plan) {
  return "cd -P -- " + ShellQuote(plan.ownerFolder) + " && here=$(pwd -P) && [ \"$here\" = \"$(cd -P -- " +
         ShellQuote(InstallFolderOf(plan.ownerFolder)) + " && pwd -P)/\"" +
         ShellQuote(InstallNameOf(plan.ownerFolder)) + " ] && [ \"$(" + Tools::kStat + " -c %u .)\" = \"$(" +
         Tools::kUserId + " -u -- " + ShellQuote(plan.owner) + ")\" ] || exit 1";
}

// make_own <name>: makes the folder in the owner folder and prints its identity, when what was
// made is a real, empty folder of the script's runner at that very place.
std::string MakeOwnFunctionLine() {
  return std::string("make_own() { ") + Tools::kMakeFolders +
         " -- \"./$1\" && cd -P -- \"./$1\" && [ \"$(pwd -P)\" = " + "\"$here/$1\" ] && [ -O . ] && [ -z \"$(" +
         Tools::kList + " -A)\" ] && " + Tools::kStat + " -c %d:%i .; }";
}

// inside <name> <identity> <command...>: runs the command in the folder of that name in the owner
// folder, only when it is still the folder the script made (same identity, still the runner's).
std::string InsideFunctionLine() {
  return std::string("inside() { ( cd -P -- \"./$1\" 2>/dev/null && [ -n \"$2\" ] && [ \"$(") + Tools::kStat +
         " -c %d:%i .)\" = \"$2\" ] && [ -O . ] && shift 2 && \"$@\" ); }";
}

// How the script names the paths of one plan: those inside the owner folder by the name of their
// entry there (`top`) and the rest below it, the others as they are.
class Names {
 public:
  explicit Names(const InstallPlan& plan) : plan_(plan) {}

  struct Split {
    bool inOwnerFolder = false;
    std::string top;   // the entry of the owner folder the path is in
    std::string rest;  // below that entry; empty for the entry itself
  };

  Split split(const std::string& path) const {
    const std::string prefix = plan_.ownerFolder + "/";
    if (path.compare(0, prefix.size(), prefix) != 0 && path != plan_.ownerFolder) return {};
    Split split{true, "", ""};
    if (path == plan_.ownerFolder) return split;
    const std::string below = path.substr(prefix.size());
    const std::size_t slash = below.find('/');
    split.top = below.substr(0, slash);
    if (slash != std::string::npos) split.rest = below.substr(slash + 1);
    return split;
  }

  // The shell variable that holds the identity of the folder the script made at `top`.
  std::string made(const std::string& top) {
    const auto found = made_.find(top);
    if (found != made_.end()) return found->second;
    const std::string variable = "made_" + std::to_string(made_.size());
    made_.emplace(top, variable);
    return variable;
  }
  const std::map<std::string, std::string>& madeFolders() const { return made_; }

  // The command `words` run inside the made folder at `top`.
  std::string inside(const std::string& top, const std::string& words) {
    return "inside " + ShellQuote(top) + " \"$" + made(top) + "\" " + words;
  }

  std::string command(const InstallStep& step) {
    switch (step.kind) {
      case kInstallMkdir: return mkdir(step.to);
      case kInstallMove: return move(step.from, step.to);
      case kInstallCopy: return copy(step);
      case kInstallRemove: return remove(step.to);
    }
    return "false";
  }

  // The guard of a move or a copy: true when something stands at its destination.
  std::string standsAt(const std::string& path) {
    const Split where = split(path);
    if (!where.inOwnerFolder) return StandsAt(ShellQuote(path));
    if (where.top.empty()) return "true";
    if (where.rest.empty()) return "stands " + Here(where.top);
    return inside(where.top, "stands " + Here(where.rest));
  }

  std::string removeCommand(const std::string& path) { return remove(path); }

 private:
  static std::string Here(const std::string& name) { return ShellQuote("./" + name); }

  std::string mkdir(const std::string& path) {
    const Split where = split(path);
    if (!where.inOwnerFolder) return std::string(Tools::kMakeFolders) + " -p " + ShellQuote(path);
    if (where.top.empty()) return "false";
    const std::string variable = made(where.top);
    return "{ [ -n \"$" + variable + "\" ] || " + variable + "=$(make_own " + ShellQuote(where.top) + "); } && " +
           inside(where.top,
                  where.rest.empty() ? "true" : std::string(Tools::kMakeFolders) + " -p -- " + Here(where.rest));
  }

  std::string move(const std::string& fromPath, const std::string& toPath) {
    const Split from = split(fromPath), to = split(toPath);
    const std::string move = kMoveFunction;
    if (!from.inOwnerFolder && !to.inOwnerFolder) return move + " " + ShellQuote(fromPath) + " " + ShellQuote(toPath);
    if ((from.inOwnerFolder && from.top.empty()) || (to.inOwnerFolder && to.top.empty())) return "false";
    if (!from.inOwnerFolder) {
      if (to.rest.empty()) return move + " " + ShellQuote(fromPath) + " " + Here(to.top);
      return inside(to.top, move + " " + ShellQuote(fromPath) + " " + Here(to.rest));
    }
    // Nothing of the owner's own goes out of the owner folder: only what the script made there.
    if (!to.inOwnerFolder) {
      if (from.rest.empty()) return "false";
      return inside(from.top, move + " " + Here(from.rest) + " " + ShellQuote(toPath));
    }
    if (from.rest.empty() && to.rest.empty()) return move + " " + Here(from.top) + " " + Here(to.top);
    if (from.top == to.top && !from.rest.empty() && !to.rest.empty())
      return inside(from.top, move + " " + Here(from.rest) + " " + Here(to.rest));
    return "false";
  }

  std::string copy(const InstallStep& step) const {
    if (split(step.from).inOwnerFolder || split(step.to).inOwnerFolder) return "false";
    return std::string(kPlaceNewFunction) + " " + ShellQuote(step.from) + " " + ShellQuote(InstallFolderOf(step.to)) +
           " " + ShellQuote(InstallNameOf(step.to)) + " " + ShellQuote(plan_.placedDigest);
  }

  std::string remove(const std::string& path) {
    const Split where = split(path);
    if (!where.inOwnerFolder) return RemoveCommand(path);
    if (where.top.empty()) return "false";
    if (where.rest.empty()) return std::string(Tools::kRemove) + " -rf --one-file-system -- " + Here(where.top);
    return inside(where.top, std::string(Tools::kRemove) + " -rf -- " + Here(where.rest));
  }

  const InstallPlan& plan_;
  std::map<std::string, std::string> made_;
};

// The undo commands of steps count-1 down to 0, each followed by "; ".
std::string UndoText(const InstallPlan& plan, std::size_t count, Names& names) {
  std::string text;
  for (std::size_t k = count; k-- > 0;) {
    InstallStep undo;
    if (UndoOfInstallStep(plan.steps[k], undo)) text += names.command(undo) + "; ";
  }
  return text;
}

// The entries of the owner folder that the plan names.
std::vector<std::string> TopsOf(const InstallPlan& plan, const Names& names) {
  std::vector<std::string> tops;
  const auto add = [&](const std::string& path) {
    const Names::Split where = names.split(path);
    if (!where.inOwnerFolder || where.top.empty()) return;
    for (const std::string& top : tops) {
      if (top == where.top) return;
    }
    tops.push_back(where.top);
  };
  for (const auto* list : {&plan.prepare, &plan.steps, &plan.commit}) {
    for (const InstallStep& step : *list) {
      add(step.from);
      add(step.to);
    }
  }
  return tops;
}

// The script runs as the administrator, so every folder it makes in the owner folder belongs to
// the administrator until it is handed back. The trap does that on every exit, the failed ones
// included, and keeps the exit status: only the folders the script made, found again by their
// identity under whichever of the plan's names they now have. A hang-up, interrupt or termination
// exits through it too, with the status the signal would have given (128 + its number).
std::vector<std::string> HandBackLines(const InstallPlan& plan, const Names& names) {
  if (names.madeFolders().empty()) return {};
  std::string tops;
  for (const std::string& top : TopsOf(plan, names)) tops += " " + ShellQuote(top);
  std::string body;
  for (const auto& [top, variable] : names.madeFolders()) {
    body += " inside \"$f\" \"$" + variable + "\" " + Tools::kChown + " -R -h " + ShellQuote(plan.owner) + " .;";
  }
  return {
      "hand_back() { for f in" + tops + "; do" + body + " done; }",
      "trap 'status=$?; hand_back; exit $status' EXIT",
      "trap 'exit 129' HUP; trap 'exit 130' INT; trap 'exit 143' TERM",
  };
}

bool HasCopy(const InstallPlan& plan) {
  for (const auto* list : {&plan.prepare, &plan.steps, &plan.commit}) {
    for (const InstallStep& step : *list) {
      if (step.kind == kInstallCopy) return true;
    }
  }
  return false;
}

std::string RefusedScript() { return std::string("#!") + Tools::kShell + "\nexit 1\n"; }

}  // namespace

std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

std::string PlaceNewFunctionLine() {
  std::string copy = Tools::kCopy;
  for (const char* option : Tools::kCopyNewOptions) copy += std::string(" ") + option;
  const std::string find = Tools::kFind;
  const std::string clear = std::string(Tools::kRemove) + " -rf --one-file-system -- \"./$s\"";
  // The copy is made and checked in a folder only its maker may enter, so nobody else reads or
  // holds anything of it before it is known to be the bundle; only then does it move in.
  const std::string checked =
      "( " + copy +
      " -- \"$1\" \"./$s/$3\" && cd -P -- \"./$s/$3\" && [ \"$(pwd -P)\" = \"$place/$s/$3\" ] && [ -O . ] && " +
      Tools::kChmod + " -R go-w,ug-s . && [ -z \"$(" + find + " . ! -type f ! -type d ! -type l -print -quit)\" ] && " +
      find + " . -type l -exec " + Tools::kShell + " -c " + ShellQuote(LinksStayInside()) +
      " sh \"$place/$s/$3\" {} + && { [ -z \"$4\" ] || [ \"$(" + CopyDigestCommand() + ")\" = \"$4\" ]; } && " +
      Tools::kChown + " -R -h \"$ref\" . )";
  return std::string(kPlaceNewFunction) + "() { ( umask 022 && cd -P -- \"$2\" && place=$(pwd -P) && ref=$(" +
         Tools::kStat + " -c %u:%g .) && s=\".$3.new\" && " + clear + " && " + Tools::kMakeFolders +
         " -m 0700 -- \"./$s\" || exit 1; " + checked + " && ! { " + StandsAt("\"./$3\"") + "; } && " + Tools::kMove +
         " -T -- \"./$s/$3\" \"./$3\"; status=$?; " + clear + "; exit $status ); }";
}

std::optional<std::string> PlacedBundleDigest(const std::string& list) {
  std::vector<std::string> items, files;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) return std::nullopt;
    std::vector<std::string> fields;
    std::size_t field = start;
    for (std::size_t tab; (tab = list.find('\t', field)) < end; field = tab + 1)
      fields.push_back(list.substr(field, tab - field));
    fields.push_back(list.substr(field, end - field));
    start = end + 1;

    const auto mode = [](const std::string& octal) -> std::optional<std::string> {
      if (octal.empty() || octal.size() > 6 || octal.find_first_not_of("01234567") != std::string::npos)
        return std::nullopt;
      char text[16];
      std::snprintf(text, sizeof text, "%lo", std::stoul(octal, nullptr, 8) & 0755UL);
      return std::string(text);
    };
    if (fields[0] == "d" && fields.size() == 3) {
      const auto bits = mode(fields[1]);
      if (!bits) return std::nullopt;
      items.push_back(fields[2] + "\td\t" + *bits + "\t");
    } else if (fields[0] == "f" && fields.size() == 4) {
      const auto bits = mode(fields[1]);
      if (!bits) return std::nullopt;
      items.push_back(fields[3] + "\tf\t" + *bits + "\t");
      files.push_back(fields[3] + "\t" + fields[2]);
    } else if (fields[0] == "l" && fields.size() == 3) {
      items.push_back(fields[2] + "\tl\t777\t" + fields[1]);
    } else {
      return std::nullopt;
    }
  }
  std::sort(items.begin(), items.end());
  std::sort(files.begin(), files.end());
  std::string text;
  for (const std::string& item : items) text += item + "\n";
  for (const std::string& file : files) text += file + "\n";
  const Sha256Digest digest = Sha256(text);
  return HexLower(digest.data(), digest.size());
}

std::string InstallPlanShellScript(const InstallPlan& plan) {
  if (plan.steps.empty() || !PlanPathsSafe(plan)) return RefusedScript();
  if (plan.owner.empty() || !InstallPathIsSafe(plan.ownerFolder) || plan.ownerFolder.back() == '/')
    return RefusedScript();

  Names names(plan);
  std::vector<std::string> body;
  for (const InstallStep& step : plan.prepare) body.push_back(names.command(step) + " || exit 1");
  for (std::size_t i = 0; i < plan.steps.size(); ++i) {
    const InstallStep& step = plan.steps[i];
    const std::string undo = UndoText(plan, i, names);
    if (step.kind == kInstallMove || step.kind == kInstallCopy) {
      body.push_back("if " + names.standsAt(step.to) + "; then " + undo + "exit 1; fi");
    }
    // A copy that gave up part way, or was refused, may have left an item behind.
    const std::string clearPartial = step.kind == kInstallCopy ? names.removeCommand(step.to) + "; " : "";
    body.push_back(names.command(step) + " || { " + clearPartial + undo + "exit 1; }");
  }
  body.push_back("kept=0");
  for (const InstallStep& step : plan.commit) {
    body.push_back("[ $kept -eq 0 ] && { " + names.command(step) + " || kept=2; }");
  }
  body.push_back("exit $kept");

  std::vector<std::string> lines = {
      std::string("#!") + Tools::kShell,
      "# Tarnwick Manager: one install into one Illustrator, all or nothing.",
      "umask 022",
      MoveFunctionLine(),
      StandsFunctionLine(),
      MakeOwnFunctionLine(),
      InsideFunctionLine(),
  };
  if (HasCopy(plan)) lines.insert(lines.begin() + 5, PlaceNewFunctionLine());
  for (const auto& [top, variable] : names.madeFolders()) lines.push_back(variable + "=");
  lines.push_back(EnterOwnerFolderLine(plan));
  for (const std::string& line : HandBackLines(plan, names)) lines.push_back(line);
  for (const std::string& line : body) lines.push_back(line);

  std::string script;
  for (const std::string& line : lines) script += line + "\n";
  return script;
}

}  // namespace brindle
