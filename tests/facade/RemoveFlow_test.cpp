// The remove-everything flow through the facade: steps, reports and the screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "facade/TWManagerCore.h"
#include "facade/TWRemoveFlow.h"

namespace {

TEST(RemoveFlow, RunsItsStepsAndReportsThem) {
  TWRemoveFlow flow({"Illustrator 2025"}, true, true, "a@b.test");
  std::optional<TWRemoveStep> step = flow.next();
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->kind, 0);
  EXPECT_EQ(step->name, "Illustrator 2025");

  // A step the flow does not hold changes nothing, a missing one neither.
  const TWRemoveStep stranger{0, "Illustrator 1999"};
  flow.reportStep(stranger, true, "");
  flow.reportStep(std::nullopt, true, "");
  EXPECT_EQ(flow.next()->name, "Illustrator 2025");

  flow.reportStep(step, true, "");
  step = flow.next();
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->kind, 1);
  flow.reportSignOutOutcome(1, "This computer is not yours.");
  EXPECT_EQ(flow.phase(), 2);
  EXPECT_FALSE(flow.next().has_value());
  EXPECT_NE(flow.view().reason.find("This computer is not yours."), std::string::npos);

  flow.chooseSignOutLocalOnly();
  EXPECT_EQ(flow.phase(), 0);
  EXPECT_EQ(flow.next()->kind, 2);
  flow.reportStep(flow.next(), false, "Could not remove the settings.");
  EXPECT_EQ(flow.phase(), 1);
  flow.tryAgain();
  EXPECT_EQ(flow.next()->kind, 2);
  EXPECT_NE(flow.serialized().find("tarnwick.removeall.v1"), std::string::npos);
}

TEST(RemoveFlow, ACancelledPasswordPromptIsRecognisedAndNothingChosenIsDone) {
  TWRemoveFlow flow({"Illustrator 2025"}, false, true, "");
  const TWRemoveStep step = *flow.next();
  flow.reportStep(step, false, TWManagerCore::removePasswordCancelledLine());
  EXPECT_EQ(flow.phase(), 1);
  EXPECT_FALSE(flow.next().has_value());
  const TWRemoveView failed = flow.view();
  EXPECT_FALSE(failed.finished);
  EXPECT_NE(failed.primary, "");

  const TWRemoveFlow nothing({}, false, false, "");
  EXPECT_EQ(nothing.phase(), 4);
  EXPECT_TRUE(nothing.view().finished);
  EXPECT_FALSE(nothing.next().has_value());
}

}  // namespace
