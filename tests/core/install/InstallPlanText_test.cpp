/*
 * Checks the text form in which an install plan is stored and read back. A plan becomes a head
 * line, the keys installed and backup, one tab-separated line per step and a closing "end". The
 * tests compare the written text exactly, send plans through writer and reader, and then try
 * layouts the reader must accept or refuse.
 */
#include "core/install/InstallPlanText.h"

#include <gtest/gtest.h>

#include <string>

#include "core/install/InstallPlan.h"

namespace {

using brindle::InstallPlan;

// A step line has four fields: section, kind, source and destination. Kinds that need no source,
// mkdir and remove, leave that field empty, which is why two tabs stand in a row.
const char kOneCopyText[] =
    "tarnwick.install-plan.v1\n"
    "installed\t/Ai/Plug-ins/Tarnwick.aip\n"
    "backup\t/S/B\n"
    "prepare\tremove\t\t/S/B.incoming\n"
    "prepare\tremove\t\t/Ai/Plug-ins/.Tarnwick.aip.part\n"
    "step\tmkdir\t\t/S/B.incoming/1\n"
    "step\tmove\t/Ai/Plug-ins/Tarnwick.aip\t/S/B.incoming/1/Tarnwick.aip\n"
    "step\tmkdir\t\t/Ai/Plug-ins\n"
    "step\tcopy\t/tmp/dl/Tarnwick.aip\t/Ai/Plug-ins/.Tarnwick.aip.part\n"
    "step\tmove\t/Ai/Plug-ins/.Tarnwick.aip.part\t/Ai/Plug-ins/Tarnwick.aip\n"
    "commit\tremove\t\t/S/B\n"
    "commit\tmove\t/S/B.incoming\t/S/B\n"
    "end\n";

// The owner is set here so that the exact comparison with kOneCopyText proves the writer leaves it
// out.
InstallPlan OneCopyPlan() {
  InstallPlan plan =
      brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {"/Ai/Plug-ins/Tarnwick.aip"}, "/S/B");
  plan.owner = "hara";
  return plan;
}

TEST(InstallPlanText, WritesOneLinePerStepAndNoOwner) {
  EXPECT_EQ(brindle::InstallPlanText(OneCopyPlan()), kOneCopyText);

  // A kind the writer has no word for becomes "?", and the reader refuses that word, so such a
  // plan cannot be read back.
  InstallPlan odd;
  odd.steps = {{brindle::InstallStepKind(8), "", "/a/b"}};
  EXPECT_EQ(brindle::InstallPlanText(odd), "tarnwick.install-plan.v1\ninstalled\t\nbackup\t\nstep\t?\t\t/a/b\nend\n");
}

TEST(InstallPlanText, ReadsBackWhatItWrote) {
  // The text carries no owner, so the plan to compare with must have none either.
  InstallPlan expected = OneCopyPlan();
  expected.owner.clear();
  // The three plans differ in what they leave empty: an install without copies has no backup and
  // no commit steps, and a removal has no installed path.
  const InstallPlan plans[] = {
      expected,
      brindle::PlanInstall("/tmp/dl/Tarnwick.aip", "/Ai/Plug-ins", {}, "/S/B"),
      brindle::PlanRemove({"/Ai/Plug-ins/Tarnwick.aip", "/Extra/Brindle.aip"}, "/S/B"),
  };
  for (const InstallPlan& plan : plans) {
    InstallPlan read;
    EXPECT_TRUE(brindle::ReadInstallPlanText(brindle::InstallPlanText(plan), read));
    EXPECT_EQ(read, plan);
  }
}

TEST(InstallPlanText, ReadsLooseButValidLayouts) {
  InstallPlan expected = OneCopyPlan();
  expected.owner.clear();
  std::string crlf;
  // Each line feed becomes a carriage return and a line feed, as in a file saved with Windows line
  // ends.
  for (char c : std::string(kOneCopyText)) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string noFinalNewline = kOneCopyText;
  noFinalNewline.pop_back();
  // Lines may come in any order; a later key replaces an earlier one.
  const std::string shuffled =
      "tarnwick.install-plan.v1\n"
      "commit\tremove\t\t/S/B\n"
      "backup\t/x/y\n"
      "step\tmkdir\t\t/S/B.incoming/1\n"
      "prepare\tremove\t\t/S/B.incoming\n"
      "step\tmove\t/Ai/Plug-ins/Tarnwick.aip\t/S/B.incoming/1/Tarnwick.aip\n"
      "step\tmkdir\t\t/Ai/Plug-ins\n"
      "installed\t/Ai/Plug-ins/Tarnwick.aip\n"
      "commit\tmove\t/S/B.incoming\t/S/B\n"
      "step\tcopy\t/tmp/dl/Tarnwick.aip\t/Ai/Plug-ins/.Tarnwick.aip.part\n"
      "prepare\tremove\t\t/Ai/Plug-ins/.Tarnwick.aip.part\n"
      "step\tmove\t/Ai/Plug-ins/.Tarnwick.aip.part\t/Ai/Plug-ins/Tarnwick.aip\n"
      "backup\t/S/B\n"
      "end\n";

  for (const std::string& text : {crlf, noFinalNewline}) {
    InstallPlan read;
    EXPECT_TRUE(brindle::ReadInstallPlanText(text, read));
    EXPECT_EQ(read, expected);
  }
  InstallPlan read;
  ASSERT_TRUE(brindle::ReadInstallPlanText(shuffled, read));
  EXPECT_EQ(read, expected);
}

TEST(InstallPlanText, RefusesWhatItDoesNotKnow) {
  const std::string head = "tarnwick.install-plan.v1\n";
  const std::string step = "step\tmkdir\t\t/a/b\n";
  struct Case {
    std::string why, text;
  };
  // Apart from the three-line case, each text has at least four lines, so its own defect and not
  // the line count has to cause the refusal. One line break after "end" is fine, as kOneCopyText
  // shows, but a further blank line is not.
  const Case cases[] = {
      {"blank line after end", std::string(kOneCopyText) + "\n"},
      {"three lines", head + step + "end\n"},
      {"other head", "tarnwick.install-plan.v2\ninstalled\t\n" + step + "end\n"},
      {"no end", head + "installed\t\n" + step + "backup\t\n"},
      {"unknown kind", head + "installed\t\n" + step + "step\t?\t\t/a/c\nend\n"},
      {"unknown section", head + "installed\t\n" + step + "undo\tmkdir\t\t/a/c\nend\n"},
      {"unknown key", head + "owner\troot\n" + step + "end\n"},
      {"blank line inside", head + "installed\t\n\n" + step + "end\n"},
      {"three fields", head + "installed\t\n" + "step\tmkdir\t/a/b\n" + "end\n"},
      {"five fields", head + "installed\t\n" + "step\tmkdir\t\t/a/b\tx\n" + "end\n"},
      {"no steps", head + "installed\t\n" + "prepare\tremove\t\t/a/b\n" + "end\n"},
      {"unsafe path", head + "installed\t\n" + "step\tmove\trelative/x\t/a/b\n" + "end\n"},
      {"dot-dot path", head + "installed\t\n" + "step\tremove\t\t/a/../b\n" + "end\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The output starts as a full plan, so the test fails if a refusal leaves old steps behind
    // that a caller could run.
    InstallPlan read = OneCopyPlan();
    EXPECT_FALSE(brindle::ReadInstallPlanText(c.text, read));
    EXPECT_EQ(read, InstallPlan{});
  }
}

}  // namespace
