/*
 * Checks which duplicate plug-in copies get a warning and how the warnings read. FindExtraCopies
 * keeps one copy per Illustrator, the flagged one or else the first, and warns about the others;
 * RemovedButCopyRemainsLine takes the same kind of list and reports what is left after a removal.
 */
#include "core/install/ExtraCopies.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace brindle;

namespace {

// "illustrator/folder" of each warning, in order.
std::vector<std::string> Warned(const std::vector<PluginCopy>& copies) {
  std::vector<std::string> out;
  for (const ExtraCopyWarning& w : FindExtraCopies(copies)) out.push_back(w.illustrator + "/" + w.folder);
  return out;
}

}  // namespace

TEST(ExtraCopies, WarnsAboutEveryCopyIllustratorShouldNotKeep) {
  using List = std::vector<std::string>;
  // With no copy flagged, the first one stays and only f2 is warned about; once f2 is flagged, as
  // in the next case, f1 loses that place and is listed too.
  EXPECT_EQ(Warned({{"A", "f1", "T.aip", false}, {"A", "f2", "T.aip", false}}), List{"A/f2"});
  EXPECT_EQ(Warned({{"A", "f1", "T.aip", false}, {"A", "f2", "T.aip", true}, {"A", "f3", "T.aip", false}}),
            (List{"A/f1", "A/f3"}));
  EXPECT_EQ(Warned({{"A", "f1", "T.aip", false}}), List{});
  // Copies count as extra only within one Illustrator, so a flagged copy in A says nothing about
  // the single copy in B.
  EXPECT_EQ(Warned({{"A", "f1", "T.aip", true}, {"B", "f1", "T.aip", false}}), List{});
  EXPECT_EQ(Warned({}), List{});
  // Grouped by Illustrator in the order of their first copies; "a" is another Illustrator than "A".
  EXPECT_EQ(Warned({{"A", "a1", "T.aip", false},
                    {"B", "b1", "T.aip", false},
                    {"A", "a2", "T.aip", false},
                    {"a", "x1", "T.aip", false},
                    {"B", "b2", "T.aip", true},
                    {"A", "a3", "T.aip", false}}),
            (List{"A/a2", "A/a3", "B/b1"}));
}

TEST(ExtraCopies, WarningNamesTheFolderAndFile) {
  const std::vector<ExtraCopyWarning> warnings =
      FindExtraCopies({{"Ai 2026", "/Plug-ins", "Tarnwick.aip", true}, {"Ai 2026", "/Old", "Tarnwick old.aip", false}});
  // The size must hold before warnings[0] is read, so this check ends the test when it fails.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].illustrator, "Ai 2026");
  EXPECT_EQ(warnings[0].folder, "/Old");
  EXPECT_EQ(warnings[0].file, "Tarnwick old.aip");
  EXPECT_EQ(warnings[0].line, "Another copy of Tarnwick is in /Old. Illustrator would load both.");
  EXPECT_EQ(warnings[0].showLabel, "Show in folder");
  EXPECT_EQ(warnings[0].howToRemove,
            "To remove it, delete Tarnwick old.aip from that folder. Tarnwick Manager does not "
            "touch it.");
}

TEST(ExtraCopies, RemovedButCopyRemainsNamesTheFirstForeignCopy) {
  // For "A" the line has to pass over another Illustrator's copy, the flagged one and the
  // lower-case "a" before it reaches /first.
  const std::vector<PluginCopy> copies = {{"B", "/b", "T.aip", false},
                                          {"A", "/ours", "T.aip", true},
                                          {"a", "/lower", "T.aip", false},
                                          {"A", "/first", "T.aip", false},
                                          {"A", "/second", "T.aip", false}};
  EXPECT_EQ(RemovedButCopyRemainsLine("A", copies), "Tarnwick Manager's copy is removed. The copy in /first remains.");
  // An empty line means nothing remains to report, whether the Illustrator has just the flagged
  // copy or no copy at all.
  EXPECT_EQ(RemovedButCopyRemainsLine("A", {{"A", "/ours", "T.aip", true}}), "");
  EXPECT_EQ(RemovedButCopyRemainsLine("C", copies), "");
}
