// A widget made one element: a reader meets it under its own name with none of the children that
// draw it, a button can still be pressed through the reader, and a checkable one is a check box.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/OneLine.h"

namespace {

TEST(ReaderRoles, OneElementShowsNoChildrenAndAButtonStillPresses) {
  struct Case {
    const char* name;
    bool checkable;
    QAccessible::Role role;
  };
  const Case cases[] = {{"a button", false, QAccessible::PushButton}, {"a check line", true, QAccessible::CheckBox}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWButton button(ButtonWords(), TWButtonStyle(ButtonLook::ghost, 35));
    (new QVBoxLayout(&button))->addWidget(new OneLine(QStringLiteral("Manage account"), {}));
    button.setCheckable(c.checkable);
    button.setAccessibleName(QStringLiteral("Manage account"));
    // The plain element is made first, as a reader asking early would.
    ASSERT_EQ(QAccessible::queryAccessibleInterface(&button)->childCount(), 1);
    makeOneElement(&button);

    QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&button);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->role(), c.role);
    EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("Manage account"));
    EXPECT_EQ(element->childCount(), 0);
    EXPECT_EQ(element->child(0), nullptr);
    EXPECT_TRUE(element->state().focusable);

    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QAccessibleActionInterface* actions = element->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(element->state().checked, c.checkable);
  }
}

TEST(ReaderRoles, ARowIsOneTextNamedByItsLabel) {
  QWidget row;
  (new QVBoxLayout(&row))->addWidget(new OneLine(QStringLiteral("Window"), {}));
  row.setAccessibleName(QStringLiteral("In Illustrator, Tarnwick is under Window"));
  makeOneElement(&row);
  QAccessibleInterface* element = QAccessible::queryAccessibleInterface(&row);
  EXPECT_EQ(element->role(), QAccessible::StaticText);
  EXPECT_EQ(element->text(QAccessible::Name), QStringLiteral("In Illustrator, Tarnwick is under Window"));
  EXPECT_EQ(element->childCount(), 0);
}

}  // namespace
