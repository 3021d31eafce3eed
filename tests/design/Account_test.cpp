// The avatar's status dot and the menu-path chips.
#include <gtest/gtest.h>

#include <QAccessible>

#include "design/DesignState.h"
#include "facade/TWManagerCore.h"
#include "main/design/account/AccountViews.h"
#include "main/design/text/OneLine.h"

namespace {

TEST(AccountAvatar, DotFollowsTheAccountBeingOnline) {
  DesignState world;
  AccountAvatar avatar(*world.state);
  EXPECT_EQ(avatar.size(), QSize(25, 25));
  // The starting value is compared with the state's own answer rather than a literal, so this test
  // does not depend on what a new state reports.
  EXPECT_EQ(avatar.online(), world.state->accountOnline());
  world.state->setAccountEmail("ada@example.com");
  world.state->setReleaseOffline(false);
  EXPECT_EQ(avatar.online(), world.state->accountOnline());
  // Going offline has a definite answer, so this step expects false outright. The same avatar is
  // read throughout, which shows that it follows changes made after it was built.
  world.state->setReleaseOffline(true);
  EXPECT_FALSE(avatar.online());
}

TEST(MenuPathChips, OneElementNamedByTheWhereSentence) {
  TWManagerCore::setLanguageFromPreferred({"en"});
  MenuPathChips chips;
  EXPECT_EQ(chips.objectName(), "where.path");
  EXPECT_EQ(chips.accessibleName(), "In Illustrator, Tarnwick is under Window › Tarnwick › Tarnwick.");
  EXPECT_EQ(chips.toolTip(), chips.accessibleName());
  // A reader meets the sentence, not the chips that draw it.
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&chips);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(element->text(QAccessible::Name), chips.accessibleName());
  EXPECT_EQ(element->childCount(), 0);
}

TEST(MenuPathChips, NameTheMenuAsTheSentenceUnderSetupDoesInEveryLanguage) {
  for (const std::string& language : TWManagerCore::languageCodes()) {
    SCOPED_TRACE(language);
    TWManagerCore::setLanguageFromPreferred({language});
    const QString where = QString::fromStdString(TWManagerCore::whereInIllustrator());
    // The chips are built anew in each pass, after the language is set, so their texts and the
    // sentence come from the same language.
    MenuPathChips chips;
    QStringList shown;
    for (const OneLine* line : chips.findChildren<OneLine*>()) shown.append(line->text());
    // "Illustrator", then the menu, then Tarnwick twice; the sentence names the same menu.
    ASSERT_EQ(shown.size(), 4);
    // In English shown[1] is "Window", so the sentence must contain "Window › Tarnwick ›
    // Tarnwick". The size check above keeps this index valid.
    EXPECT_TRUE(where.contains(shown[1] + QString::fromUtf8(" › Tarnwick › Tarnwick"))) << shown[1].toStdString();
  }
  // The language is set through a static call and outlives this test, so English is put back for
  // the tests that run later in the same process.
  TWManagerCore::setLanguageFromPreferred({"en"});
}

}  // namespace
