// The screen check finds what a reader would see wrong in a drawn window, and nothing in a sound one;
// and on the pixels, a focus ring that is not seen or crosses what it marks.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/controls/FocusRing.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/TWButton.h"
#include "main/design/controls/TickBox.h"
#include "main/design/palette/Palette.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/screens/app/MainWindow.h"
#include "main/state/ManagerState.h"
#include "tools/screencheck/RingAudit.h"
#include "tools/screencheck/WidgetAudit.h"
#include "tools/screenrender/Scenes.h"

namespace {

// A window of the manager's width whose column holds the given widgets, fitted to them.
struct Window {
  QWidget window;
  QVBoxLayout* column = new QVBoxLayout(&window);
  Window() { window.setFixedWidth(380); }
  void show() {
    window.adjustSize();
    window.setFixedHeight(window.sizeHint().height());
    window.show();
    QApplication::processEvents();
  }
  QList<AuditFault::Kind> kinds(int contentHeight = -1, int heightLimit = -1) const {
    QList<AuditFault::Kind> found;
    for (const AuditFault& fault : auditWindow(window, contentHeight, heightLimit)) found.append(fault.kind);
    return found;
  }
};

// A word-wrapped label just wide enough for `line`, so that `rest` goes to the next line.
QLabel* labelBrokenAfter(const char* line, const char* rest) {
  auto* label = new QLabel(QString::fromUtf8(line) + QString::fromUtf8(rest));
  label->setWordWrap(true);
  label->setFixedWidth(label->fontMetrics().horizontalAdvance(QString::fromUtf8(line)) + 4);
  return label;
}

TEST(WidgetAudit, ASoundWindowHasNoFaults) {
  Window w;
  w.column->addWidget(new OneLine("Sign in to Tarnwick", {}));
  w.column->addWidget(new Wrapped("Tarnwick adds its panel to every Illustrator on this computer.", {}));
  // A two-line text whose cap ends it in an ellipsis, its whole text its tooltip and description.
  Wrapped::Look look;
  look.maxLines = 2;
  const QString capped = QString("Several lines of explanation. ").repeated(10);
  auto* within = new Wrapped(capped, look);
  within->setToolTip(capped);
  within->setAccessibleDescription(capped);
  within->setFixedHeight(static_cast<int>(2 * within->lineHeight()));
  w.column->addWidget(within);
  w.show();
  QStringList found;
  for (const AuditFault& fault : auditWindow(w.window, w.window.height())) found.append(fault.what);
  EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
}

TEST(WidgetAudit, FindsEachKindOfFault) {
  struct Case {
    const char* name;
    std::function<void(Window&)> plant;
    AuditFault::Kind kind;
    const char* language = "en";
  };
  const Case cases[] = {
      {"a one-line text ended in an ellipsis",
       [](Window& w) {
         auto* line = new OneLine(QString("Install ").repeated(20), {});
         line->setFixedWidth(200);
         w.column->addWidget(line);
       },
       AuditFault::Kind::cut},
      {"a wrapped text without the height for its lines",
       [](Window& w) {
         auto* text = new Wrapped(QString("Several lines of explanation. ").repeated(10), {});
         text->setFixedHeight(16);
         w.column->addWidget(text);
       },
       AuditFault::Kind::cut},
      {"a two-line text whose cap leaves words out",
       [](Window& w) {
         Wrapped::Look look;
         look.maxLines = 2;
         w.column->addWidget(new Wrapped(QString("Several lines of explanation. ").repeated(10), look));
       },
       AuditFault::Kind::cut},
      {"a word-wrapped label lower than its lines",
       [](Window& w) {
         auto* label = new QLabel(QString("Several lines of explanation. ").repeated(10));
         label->setWordWrap(true);
         label->setFixedHeight(label->fontMetrics().lineSpacing() * 2);
         w.column->addWidget(label);
       },
       AuditFault::Kind::cut},
      {"a text placed past its parent's edge",
       [](Window& w) {
         auto* box = new QWidget;
         box->setFixedHeight(40);
         auto* line = new OneLine("Out", {});
         line->setParent(box);
         line->setGeometry(360, 0, 60, 20);
         w.column->addWidget(box);
       },
       AuditFault::Kind::outside},
      {"two texts lying over each other",
       [](Window& w) {
         auto* box = new QWidget;
         box->setFixedHeight(40);
         (new OneLine("One", {}, box))->setGeometry(0, 0, 100, 20);
         (new OneLine("Two", {}, box))->setGeometry(50, 5, 100, 20);
         w.column->addWidget(box);
       },
       AuditFault::Kind::overlap},
      {"a character no chosen face can draw",
       [](Window& w) { w.column->addWidget(new OneLine(QString::fromUtf8("ภาษา"), {})); }, AuditFault::Kind::glyph},
      {"a Polish line ended by a one-letter word",
       [](Window& w) { w.column->addWidget(labelBrokenAfter("Tarnwick działa w", " Illustratorze 2026")); },
       AuditFault::Kind::single, "pl"},
      {"a version split over two lines",
       [](Window& w) { w.column->addWidget(labelBrokenAfter("Tarnwick 2.0.0-", "beta.12+build.20261201")); },
       AuditFault::Kind::split},
      {"a disabled button hardly told from its ground",
       [](Window& w) {
         auto* ground = new QWidget;
         ground->setFixedHeight(52);
         ground->setAutoFillBackground(true);
         QPalette palette = ground->palette();
         palette.setColor(QPalette::Window, QColor(0xD0, 0xD0, 0xD0));
         ground->setPalette(palette);
         auto* button = new TWButton({"Install"}, {ButtonLook::secondary}, ground);
         button->move(20, 10);
         button->setEnabled(false);
         w.column->addWidget(ground);
       },
       AuditFault::Kind::faint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TWManagerCore::setLanguageFromPreferred({c.language});
    Window w;
    c.plant(w);
    w.show();
    EXPECT_EQ(w.kinds(), QList<AuditFault::Kind>{c.kind});
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(WidgetAudit, AWindowTallerThanItsContentIsFound) {
  Window w;
  w.column->addWidget(new OneLine("Short", {}));
  w.column->addStretch();
  w.window.setFixedHeight(400);
  w.window.show();
  QApplication::processEvents();
  // Against the height the content asks for, and from the empty room under its lowest text.
  EXPECT_EQ(w.kinds(100), (QList<AuditFault::Kind>{AuditFault::Kind::tall, AuditFault::Kind::tall}));
  EXPECT_EQ(w.kinds(), QList<AuditFault::Kind>{AuditFault::Kind::tall});
}

// A list of three 40-high rows in a scroll area 100 high; with `columnHeight`, the column they
// lie in is held that high, below the rows, and the last one hangs out of it.
QScrollArea* listOfThree(int columnHeight = -1) {
  auto* area = new QScrollArea;
  auto* column = new QWidget;
  if (columnHeight < 0) {
    auto* rows = new QVBoxLayout(column);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
      auto* row = new QWidget;
      row->setFixedHeight(40);
      rows->addWidget(row);
    }
  } else {
    for (int i = 0; i < 3; ++i) (new QWidget(column))->setGeometry(0, 40 * i, 300, 40);
    column->setFixedSize(300, columnHeight);
  }
  area->setWidget(column);
  area->setWidgetResizable(columnHeight < 0);
  area->setFixedHeight(100);
  area->setFrameShape(QFrame::NoFrame);
  return area;
}

TEST(WidgetAudit, AListThatScrollsWithRoomToGrowAndARowNoScrollingShowsWholeAreFound) {
  Window scrolling;
  scrolling.column->addWidget(listOfThree());
  scrolling.show();
  const int height = scrolling.window.height();
  EXPECT_EQ(scrolling.kinds(-1, height + 100), QList<AuditFault::Kind>{AuditFault::Kind::scrolls});
  // At the most the screen lets the window be, the list scrolls as it should.
  EXPECT_TRUE(scrolling.kinds(-1, height).isEmpty());

  Window squeezed;
  squeezed.column->addWidget(listOfThree(90));
  squeezed.show();
  EXPECT_EQ(squeezed.kinds(-1, squeezed.window.height()).count(AuditFault::Kind::cut), 1);
}

TEST(WidgetAudit, EveryInterfaceScriptHasItsGlyphs) {
  struct Case {
    const char* language;
    const char* text;
  };
  // Latin with accents, Vietnamese, Turkish, Polish, Cyrillic, the three CJK scripts and Korean,
  // and the no-break space and word joiner that keep line ends together.
  const Case cases[] = {
      {"fr", "Réessayer · « Déjà »"},
      {"vi", "Cài đặt lại Tarnwick ở đây"},
      {"tr", "Yeniden yükle: İğneşçö"},
      {"pl", "Zażółć gęślą jaźń"},
      {"uk", "Встановити ще раз — Їжак"},
      {"ja", "インストールされています"},
      {"ko", "다시 설치"},
      {"zh-hans", "重新安装插件"},
      {"zh-hant", "重新安裝外掛程式"},
      {"en", "2.1.0\u00a0for\u2060Illustrator"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TWManagerCore::setLanguageFromPreferred({c.language});
    EXPECT_EQ(missingCharacters(QString::fromUtf8(c.text), 13), QString());
    EXPECT_EQ(missingCharacters(QString::fromUtf8(c.text), 13, true), QString());
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
  EXPECT_EQ(missingCharacters(QString::fromUtf8("aภb"), 13), QString::fromUtf8("ภ"));
}

// A link that draws its words over its whole box and, with the focus, a ring along its edge: the
// ring crosses the descenders.
class TightLink : public QAbstractButton {
 public:
  explicit TightLink(const QString& text, bool ring) : ring_(ring) {
    setText(text);
    setFocusPolicy(Qt::TabFocus);
    setFixedSize(static_cast<int>(Brand::textWidth(text, 12)) + 2, QFontMetrics(Brand::font(12)).height());
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setFont(Brand::font(12));
    painter.setPen(Palette::c(paletteOf(this).link));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, text());
    if (ring_ && hasFocus()) paintFocusRing(painter, QRectF(rect()), 3, focusRingColour(paletteOf(this)));
  }

 private:
  bool ring_;
};

TEST(WidgetAudit, FindsAFocusRingThatIsNotSeenOrCrossesWhatItMarks) {
  struct Case {
    const char* name;
    std::function<QWidget*()> make;
    const char* fault;  // part of the fault expected; none: sound
  };
  const Case cases[] = {
      {"a ring along the edge of a link's words", [] { return new TightLink("Copy details", true); }, "within"},
      {"a control that draws no ring", [] { return new TightLink("Copy details", false); }, "no focus ring"},
      {"a link", [] { return new LinkWords("Copy details", 12); }, nullptr},
      {"a button",
       [] {
         return new TWButton({"Try again"}, {ButtonLook::secondary, 26});
       },
       nullptr},
      {"a filled button",
       [] {
         return new TWButton({"Install"}, {ButtonLook::primary, 26});
       },
       nullptr},
      {"a tick box", [] { return new TickBox; }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Window w;
    auto* place = new QWidget;
    QHBoxLayout* row = new QHBoxLayout(place);
    row->setContentsMargins(12, 12, 12, 12);
    row->addWidget(c.make());
    row->addStretch(1);
    w.column->addWidget(place);
    w.show();
    QStringList found;
    for (const AuditFault& fault : auditFocusRings(w.window)) {
      EXPECT_EQ(fault.kind, AuditFault::Kind::ring);
      found.append(fault.what);
    }
    if (!c.fault)
      EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();
    else
      EXPECT_EQ(found.filter(QString::fromUtf8(c.fault)).size(), 1) << found.join('\n').toStdString();
  }
}

// The screens whose first focus fell on a tick-box line or a link, the rows with their in-row
// card, setup's tick boxes and the alerts, in languages of long words, descenders and CJK text.
TEST(WidgetAudit, TheScreensFocusRingsAreSeenAndKeepOffWhatTheyMark) {
  const QStringList names{"removechoice-some", "removechoice-everything",
                          "signin-strip",      "removal-failed-card-details",
                          "home-row-error",    "home-rows",
                          "setup-ready",       "profile",
                          "alert-remove"};
  QStringList faults;
  for (const char* language : {"en", "de", "ja", "pl", "vi"}) {
    TWManagerCore::setLanguageFromPreferred({language});
    for (const Scene& scene : allScenes()) {
      if (!names.contains(scene.name)) continue;
      for (const bool dark : {false, true}) {
        const SceneDesktop desktop(scene);
        QTemporaryDir root;
        ManagerState state(sceneSetup(root, scene));
        scene.set(state);
        MainWindow window(state, dark);
        const std::unique_ptr<QWidget> popup = showScene(window, state, scene);
        for (const AuditFault& fault : auditFocusRings(popup ? *popup : static_cast<QWidget&>(window)))
          faults.append(QStringLiteral("%1 %2 %3: %4: %5")
                            .arg(scene.name, language, dark ? "dark" : "light", fault.where, fault.what));
      }
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
}

}  // namespace
