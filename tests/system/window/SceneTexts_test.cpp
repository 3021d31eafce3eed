// The scenes the screen check and the renderer draw are the application's own situations: each
// drawn in a language shows that language's texts (no English text of the tables left in it), and
// a scene that opens a card's details, a menu or an alert shows it. Each scene has a name of its
// own: the pictures and the check's findings are filed by it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>

#include "facade/TWManagerCore.h"
#include "main/design/cards/StateCard.h"
#include "main/design/controls/TWButton.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/app/MainWindow.h"
#include "main/state/ManagerState.h"
#include "tools/screenrender/Scenes.h"

namespace {

// Every text a reader sees in the widget: lines, wrapped texts, buttons, labels and menu items.
QStringList textsIn(const QWidget& top) {
  QList<const QWidget*> widgets{&top};
  for (const QWidget* child : top.findChildren<QWidget*>()) widgets.append(child);
  QStringList texts;
  for (const QWidget* widget : widgets) {
    if (!widget->isVisibleTo(&top) && widget != &top) continue;
    if (const auto* line = qobject_cast<const OneLine*>(widget)) texts.append(line->text());
    if (const auto* wrapped = qobject_cast<const Wrapped*>(widget)) texts.append(wrapped->text());
    if (const auto* button = qobject_cast<const TWButton*>(widget)) texts.append(button->words().text);
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts.append(button->text());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (label->textFormat() != Qt::RichText) texts.append(label->text());
    }
    if (const auto* menu = qobject_cast<const QMenu*>(widget))
      for (const QAction* action : menu->actions()) texts.append(action->text());
  }
  texts.removeAll(QString());
  return texts;
}

struct Drawn {
  QTemporaryDir root;
  std::unique_ptr<ManagerState> state;
  std::unique_ptr<MainWindow> window;
  std::unique_ptr<QWidget> popup;
  QStringList texts;
};

void draw(Drawn& drawn, const Scene& scene, const char* language) {
  TWManagerCore::setLanguageFromPreferred({language});
  const SceneDesktop desktop(scene);
  drawn.state = std::make_unique<ManagerState>(sceneSetup(drawn.root, scene));
  scene.set(*drawn.state);
  drawn.window = std::make_unique<MainWindow>(*drawn.state, false);
  drawn.popup = showScene(*drawn.window, *drawn.state, scene);
  drawn.texts = textsIn(drawn.popup ? *drawn.popup : *drawn.window);
}

TEST(SceneTexts, EverySceneDrawnInALanguageShowsNoEnglishTextOfTheTables) {
  for (const char* language : {"de", "ja"}) {
    for (const Scene& scene : allScenes()) {
      SCOPED_TRACE(std::string(language) + " " + scene.name.toStdString());
      Drawn drawn;
      draw(drawn, scene, language);
      EXPECT_FALSE(drawn.texts.isEmpty());
      for (const QString& text : drawn.texts) {
        // An English key of the tables is looked up as its translation, which differs from it.
        EXPECT_EQ(QString::fromStdString(L(text.toStdString())), text) << "English: " << text.toStdString();
      }
    }
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

// The text as read: without the invisible marks that hold line ends, its spaces plain.
QString asRead(QString text) {
  text.remove(QChar(0x2060));
  text.remove(QChar(0x200B));
  text.replace(QChar(0x00A0), QLatin1Char(' '));
  return text.trimmed();
}

// Sentences: texts of four words or more that end as a sentence does.
QSet<QString> sentencesIn(const QStringList& texts) {
  QSet<QString> sentences;
  for (const QString& text : texts) {
    const QString trimmed = asRead(text);
    if (trimmed.count(QLatin1Char(' ')) >= 3 &&
        (trimmed.endsWith('.') || trimmed.endsWith('?') || trimmed.endsWith('!')))
      sentences.insert(trimmed);
  }
  return sentences;
}

// The lines of the cards' details: the service's own words, which it gives in English.
QSet<QString> detailLines(const Drawn& drawn) {
  QSet<QString> lines;
  for (const StateCard* card : drawn.window->findChildren<StateCard*>())
    for (const QString& line : card->model().details) lines.insert(asRead(line));
  return lines;
}

TEST(SceneTexts, EverySceneShowsTheProductsOwnSentencesNotOnesOfItsOwn) {
  // A sentence shown alike in English and in German is in no table: the product never shows it.
  for (const Scene& scene : allScenes()) {
    SCOPED_TRACE(scene.name.toStdString());
    Drawn english;
    draw(english, scene, "en");
    Drawn german;
    draw(german, scene, "de");
    const QSet<QString> both = (sentencesIn(english.texts) & sentencesIn(german.texts)) - detailLines(german);
    EXPECT_TRUE(both.isEmpty()) << QStringList(both.values()).join(" | ").toStdString();
  }
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(SceneTexts, TheProfileNamesTheDesktopsLanguageAsTheOneItIsDrawnIn) {
  const QList<Scene> scenes = allScenes();
  const auto profile = std::find_if(scenes.begin(), scenes.end(), [](const Scene& s) { return s.name == "profile"; });
  ASSERT_NE(profile, scenes.end());
  Drawn drawn;
  draw(drawn, *profile, "de");
  const QString line = QString::fromStdString(L("Same as the computer ({language})", {{"language", "Deutsch"}}));
  EXPECT_TRUE(drawn.texts.contains(line)) << drawn.texts.join(" | ").toStdString();
  TWManagerCore::setLanguageFromPreferred({"en"});
}

TEST(SceneTexts, ScenesOpenTheDetailsMenusAndAlertsTheyName) {
  QSet<QString> names;
  for (const Scene& scene : allScenes()) {
    EXPECT_FALSE(names.contains(scene.name)) << "two scenes are named " << scene.name.toStdString();
    names.insert(scene.name);
    SCOPED_TRACE(scene.name.toStdString());
    Drawn drawn;
    draw(drawn, scene, "en");
    if (scene.name.endsWith("-details")) {
      const QList<StateCard*> cards = drawn.window->findChildren<StateCard*>();
      EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [](const StateCard* card) { return card->isOpen(); }));
    }
    if (scene.name.startsWith("menu-")) {
      EXPECT_TRUE(qobject_cast<QMenu*>(drawn.popup.get()));
    }
    if (scene.name.startsWith("alert-")) {
      EXPECT_TRUE(qobject_cast<QMessageBox*>(drawn.popup.get()));
    }
  }
}

}  // namespace
