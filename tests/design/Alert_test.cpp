// The destructive questions (removing a copy, signing out): how they look, and that the answer
// is the choice's meaning, not its place.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "design/DesignState.h"
#include "main/design/alerts/Alert.h"
#include "main/design/palette/Palette.h"

namespace {

QPoint leftTop(const QWidget* widget, const QWidget* top) { return widget->mapTo(top, QPoint(0, 0)); }

// The leftmost column of the area where anything is drawn on the image's ground.
int drawnLeft(const QImage& image, const QRect& area) {
  const QRgb ground = image.pixel(1, 1);
  for (int x = area.left(); x <= area.right(); ++x)
    for (int y = area.top(); y <= area.bottom(); ++y)
      if (image.pixel(x, y) != ground) return x;
  return -1;
}

TEST(DestructiveAlert, TheQuestionLeadsAndWordsAndHouseButtonsShareOneLeftEdge) {
  DesignState world;
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    const Palette& p = dark ? Palette::darkTheme : Palette::light;
    QWidget window;
    carryPalette(&window, dark);
    window.show();
    const std::unique_ptr<QMessageBox> box = destructiveAlert(
        {"Remove Tarnwick from Illustrator 2026?", "It is moved to the backup folder, not deleted.", "Remove"},
        &window);
    box->show();
    QApplication::processEvents();
    auto* question = box->findChild<QLabel*>("qt_msgbox_label");
    auto* detail = box->findChild<QLabel*>("qt_msgbox_informativelabel");
    ASSERT_NE(question, nullptr);
    ASSERT_NE(detail, nullptr);
    // Louder: bolder and larger than the explanation.
    EXPECT_GT(question->font().weight(), detail->font().weight());
    EXPECT_GT(question->font().pointSizeF(), detail->font().pointSizeF());
    const QList<QAbstractButton*> buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    const int edge = leftTop(question, box.get()).x();
    EXPECT_EQ(leftTop(detail, box.get()).x(), edge);
    EXPECT_EQ(leftTop(buttons[0], box.get()).x(), edge);
    EXPECT_LT(leftTop(buttons[0], box.get()).x(), leftTop(buttons[1], box.get()).x());
    // As drawn: the question's first letters start where the first button's outline does.
    const QImage drawn = box->grab().toImage();
    const QRect questionArea(QPoint(0, leftTop(question, box.get()).y()), QSize(box->width(), question->height()));
    const QRect buttonArea(QPoint(0, leftTop(buttons[0], box.get()).y()), QSize(box->width(), buttons[0]->height()));
    EXPECT_NEAR(drawnLeft(drawn, questionArea), drawnLeft(drawn, buttonArea), 2);
    // Rounded: the corner shows the alert's ground, the middle the house's button fill (inside
    // the focused button's ring).
    for (QAbstractButton* button : buttons) {
      const QImage image = button->grab().toImage();
      EXPECT_NE(image.pixel(0, 0), image.pixel(image.width() / 2, 2));
      EXPECT_EQ(image.pixelColor(6, image.height() / 2).rgb(), Palette::c(p.standard).rgb());
    }
  }
}

TEST(DestructiveAlert, AnswersByMeaningAndCancelsOnReturnEscapeOrClosing) {
  DesignState world;
  struct Case {
    const char* how;
    std::function<void(QMessageBox&)> answer;
    Confirmation chosen;
  };
  const Case cases[] = {
      {"the destructive button", [](QMessageBox& box) { QTest::mouseClick(box.buttons().value(0), Qt::LeftButton); },
       Confirmation::confirm},
      {"Cancel", [](QMessageBox& box) { QTest::mouseClick(box.buttons().value(1), Qt::LeftButton); },
       Confirmation::cancel},
      {"Return", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }, Confirmation::cancel},
      {"Escape", [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, Confirmation::cancel},
      {"closed", [](QMessageBox& box) { box.close(); }, Confirmation::cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    const std::unique_ptr<QMessageBox> box = destructiveAlert({"Sign out?", "Tarnwick stops working.", "Sign out"});
    EXPECT_EQ(box->defaultButton(), box->buttons().value(1));
    box->show();
    QApplication::processEvents();
    c.answer(*box);
    EXPECT_EQ(chosen(*box), c.chosen);
  }
}

}  // namespace
