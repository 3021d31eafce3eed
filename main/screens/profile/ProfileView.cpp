/*
 * Lays out the profile screen once, in the constructor, and leaves three slots for what can
 * change: the account line, the divider under it and the language row. refresh() fills them from
 * the state and compares each text with the one last shown, so an unchanged state leaves those
 * widgets alone. The language row works out its fit once, when it is made, which is why another
 * language brings a new row. A menu button laid over that row opens the language menu, and the
 * other controls call the state or open the agreement's address.
 */
#include "main/screens/profile/ProfileView.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>

#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/menus/RoundMenuButton.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Pieces.h"
#include "main/screens/kit/Slot.h"
#include "main/screens/profile/LanguageMenu.h"
#include "main/state/ManagerState.h"

namespace {

// A widget with another laid over it, inset by a point on every side.
class Overlaid : public QWidget {
 public:
  Overlaid(QWidget* base, QWidget* top) : top_(top) {
    columnOn(this)->addWidget(base);
    // Only the base is in the layout and gives the size. The top widget is a plain child, so it
    // has to be placed by hand in resizeEvent.
    top_->setParent(this);
    top_->raise();
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    // A widget of 336 by 36 gives the top one 334 by 34 at (1, 1).
    top_->setGeometry(rect().adjusted(1, 1, -1, -1));
  }

 private:
  QWidget* top_;
};

QWidget* sectionTitle(const QString& text, int top) {
  OneLine* title = oneLine(text, Brand::blockTitle, true, &Palette::secondary);
  readAs(title, ReadAs::heading);
  title->setFixedHeight(16);
  return padded(title, pad(4, top, 4, 0));
}

}  // namespace

// ---- LanguageRow -----------------------------------------------------------------------------------------------

LanguageRow::Fit LanguageRow::fitFor(const QString& label, const QString& language, double inner) {
  // The size is settled before the wrap. With an inner width of 336 and a label 60 wide the space
  // is 336 - 60 - 86 = 190: a value 180 wide at 13 stays at 13, one 200 wide drops to 12, and it
  // wraps only if it is still over 190 there. A value left at 13 never wraps, as 13 is taken only
  // when it fits.
  Fit fit;
  fit.space = inner - Brand::textWidth(label, 13) - 86;
  fit.size = Brand::textWidth(language, 13) <= fit.space ? 13 : 12;
  fit.wraps = Brand::textWidth(language, fit.size) > fit.space;
  return fit;
}

LanguageRow::LanguageRow(const QString& language, double inner, QWidget* parent) : QWidget(parent) {
  const QString label = qs(L("Language"));
  fit_ = fitFor(label, language, inner);
  setMinimumHeight(36);
  // The minimum height gives a single line its room; two lines can outgrow it, so they bring their
  // own margin above and below.
  const int vertical = fit_.wraps ? 7 : 0;
  QHBoxLayout* row = rowOn(this, pad(14, vertical, 12, vertical), 8);
  row->addWidget(glyph(QStringLiteral("globe"), 14, &Palette::secondary, 15));
  OneLine* name = oneLine(label, 13, false, &Palette::ink);
  // The label keeps its own width, which fitFor has already taken off the room for the value.
  name->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  row->addWidget(name);
  row->addStretch(1);
  auto* value = new QWidget;
  QHBoxLayout* valueRow = rowOn(value, {}, 6);
  if (!fit_.wraps) {
    valueRow->addWidget(oneLine(language, fit_.size, false, &Palette::secondary));
  } else {
    Wrapped::Look look{fit_.size, false, &Palette::secondary, 2};
    look.plain = true;
    look.trailing = true;
    auto* words = new Wrapped(language, look);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Tells the layout that the height of the words follows from their width, so that a second
    // line gets its room.
    policy.setHeightForWidth(true);
    words->setSizePolicy(policy);
    // A long label can push the space below zero, and a widget takes no negative maximum width.
    words->setMaximumWidth(static_cast<int>(std::max(0.0, fit_.space)));
    valueRow->addWidget(words);
  }
  valueRow->addWidget(glyph(QStringLiteral("chevron.up.chevron.down"), 10, &Palette::secondary, 14));
  row->addWidget(value);
}

// ---- ProfileView -------------------------------------------------------------------------------------------------

ProfileView::ProfileView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this, pad(12, 0, 12, 12));
  column->addWidget(sectionTitle(qs(TWManagerCore::accountDetails()), 8));

  auto* card = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  QVBoxLayout* cardColumn = columnOn(card);
  account_ = new Slot(pad(14, 9, 14, 9));
  divider_ = new Slot;
  cardColumn->addWidget(account_);
  cardColumn->addWidget(divider_);
  // The radius is one point less than the card's because the button sits one point inside the
  // card's edge.
  auto* manage = new TWButton(ButtonWords(),
                              TWButtonStyle(ButtonLook::ghost, 35, false, Tint(&Palette::link), Brand::cardRadius - 1));
  manage->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  manage->setFixedHeight(35);
  // Its words and symbol are drawn by children: the button itself carries the name.
  manage->setAccessibleName(qs(TWManagerCore::manageAccount()));
  makeOneElement(manage);
  QHBoxLayout* manageRow = rowOn(manage, pad(13, 0, 13, 0), 8);
  manageRow->addWidget(oneLine(qs(TWManagerCore::manageAccount()), 13, true, &Palette::link));
  manageRow->addStretch(1);
  manageRow->addWidget(glyph(QStringLiteral("arrow.up.right.square"), 12, &Palette::link, 0));
  // Plain "state" would be the constructor's parameter here, which the lambda does not capture, so
  // the accessor is called through this.
  connect(manage, &TWButton::clicked, this, [this] { this->state().openAccountInBrowser(); });
  cardColumn->addWidget(padded(manage, pad(1, 1, 1, 1)));
  column->addWidget(padded(card, pad(0, 6, 0, 0)));

  column->addWidget(makeAccountPageNote(state));
  column->addWidget(sectionTitle(qs(L("Settings")), 12));

  auto* settings = new Card(&Palette::card, &Palette::cardEdge, Brand::cardRadius);
  language_ = new Slot;
  columnOn(settings)->addWidget(language_);
  column->addWidget(padded(settings, pad(0, 6, 0, 0)));

  LinkWords* agreement = link(qs(TWManagerCore::agreementLink()), 13);
  connect(agreement, &LinkWords::clicked, this, [] {
    const QUrl address(qs(TWManagerCore::agreementUrl()));
    // An address that does not parse or has no scheme is dropped, and the click then does nothing.
    if (address.isValid() && !address.scheme().isEmpty()) QDesktopServices::openUrl(address);
  });
  auto* agreementRow = new QWidget;
  QHBoxLayout* agreementLayout = rowOn(agreementRow, pad(4, 14, 0, 0));
  agreementLayout->addWidget(agreement);
  agreementLayout->addStretch(1);
  column->addWidget(agreementRow);

  auto* foot = new QWidget;
  QHBoxLayout* footRow = rowOn(foot, pad(4, 12, 4, 0), 8);
  footRow->addWidget(
      oneLine(qs(L("Manager {version}", {{"version", state.core().appVersion()}})), 11, false, &Palette::secondary));
  footRow->addStretch(1);
  LinkWords* support = link(qs(TWManagerCore::support()), 11);
  connect(support, &LinkWords::clicked, this, [this] { this->state().openSupport(); });
  footRow->addWidget(support);
  column->addWidget(foot);
  // Comes last, because refresh() uses the three slots made above.
  refresh();
}

QWidget* ProfileView::accountLine() const { return account_->child(); }
LanguageRow* ProfileView::languageRow() const {
  // The slot holds the Overlaid, with the row inside it, so the row has to be searched for.
  return language_->child() ? language_->child()->findChild<LanguageRow*>() : nullptr;
}

void ProfileView::refresh() {
  const QString account = state().summaryAccount();
  if (account.isEmpty()) {
    account_->clear();
    divider_->clear();
  } else if (account != accountShown_ || !account_->child()) {
    account_->put(wrapped(account, 13, false, &Palette::ink));
    divider_->ensure<Divider1>(true, [] { return new Divider1; });
  }
  accountShown_ = account;

  const QString language = state().languageLine();
  // The child is tested too because languageShown_ starts empty: an empty language line on the
  // first pass would otherwise count as already shown and leave the card without its row.
  if (language != languageShown_ || !language_->child()) {
    RoundMenuButton::Look look;
    look.label = qs(L("Language"));
    look.pointSize = 15;
    look.radius = Brand::cardRadius - 1;
    // The menu button lies over the whole row and draws only its hover and pressed fill.
    auto* menu = new RoundMenuButton(look, [this] { return languageEntries(state()); });
    // The inner width is the window's less the column's 12 point margins on both sides; a change
    // to those margins has to be made here as well, or the value is fitted to the wrong room.
    language_->put(new Overlaid(new LanguageRow(language, Brand::windowWidth - 24), menu));
  }
  languageShown_ = language;
}
