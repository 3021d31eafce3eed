/*
 * Switches the signed-out screen between two bodies and fills the welcome one. SignInView holds a
 * single slot and puts BrowserWait or Welcome in it when the waiting flag flips. Welcome heads its
 * content with at most one card, chosen from the sign-in line, the recorded sign-in error and the
 * sign-out link, and contains SignedOutRows, which hides itself when it has nothing to list. Each
 * class reads ManagerState in its own refresh() and remembers what it showed where a rebuild would
 * be wasteful.
 */
#include "main/screens/signin/SignInView.h"

#include <QHBoxLayout>

#include "main/design/brand/Brand.h"
#include "main/design/controls/FirstFocus.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/ReaderRoles.h"
#include "main/design/controls/TWButton.h"
#include "main/design/notes/Feet.h"
#include "main/design/notes/Steps.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"
#include "main/platform/language/L.h"
#include "main/screens/home/HomeCards.h"
#include "main/screens/home/HomeView.h"
#include "main/screens/kit/Boxes.h"
#include "main/screens/kit/Make.h"
#include "main/screens/kit/Slot.h"
#include "main/screens/signin/BrowserWait.h"
#include "main/state/ManagerState.h"

namespace {

// Returns null when no sign-in error is recorded. The pointer leads into the state's own error
// collection, so use it within the current call and do not keep it: a later change there can leave
// it dangling.
const ShownError* signInError(const ManagerState& state) {
  const auto found = state.errors().constFind(ErrorKey::signIn);
  return found == state.errors().constEnd() ? nullptr : &*found;
}

// Sets what the two warning cards share. The caller adds the rest: the server card its error, the
// sign-out card its details.
CardModel warnCard(const QString& title, const QString& line, const QString& primary, const QString& primarySymbol) {
  CardModel model;
  model.tone = NoteTone::warn;
  model.symbol = QStringLiteral("exclamationmark.triangle");
  model.title = title;
  model.line = line;
  model.primary = primary;
  model.primarySymbol = primarySymbol;
  return model;
}

QWidget* warningStrip(ManagerState& state) {
  auto* strip = new Card(&Palette::warnBanner, &Palette::warnEdge, 6);
  QHBoxLayout* row = rowOn(strip, pad(12, 10, 12, 10), 10);
  row->addWidget(
      padded(glyph(QStringLiteral("exclamationmark.triangle.fill"), 14, &Palette::warnIcon, 16), pad(0, 1, 0, 0)), 0,
      Qt::AlignTop);
  auto* texts = new QWidget;
  QVBoxLayout* column = columnOn(texts, {}, 6);
  const QString& line = state.signInLine();
  column->addWidget(wrapped(line, 13, false, &Palette::warnWords));
  // The foot appears only with a recorded error. Its last argument is false when the line already
  // ends with the error's action text, and true otherwise.
  if (const ShownError* error = signInError(state))
    column->addWidget(makeErrorFoot(state, *error, !line.endsWith(error->action)));
  row->addWidget(texts, 1);
  return strip;
}

}  // namespace

// ---- Welcome -------------------------------------------------------------------------------------------------

std::optional<CardModel> Welcome::signInCard(const ManagerState& state) {
  const QString& line = state.signInLine();
  const ShownError* error = signInError(state);
  QString title;
  // Lines are recognised by comparing whole texts in the current language, so the state must hold
  // exactly what these calls return. The expired lines are tested first and win over a timeout
  // error; the timeout is also known by its code, whatever the line says.
  if (line == qs(TWManagerCore::signInStripLine(1)) || line == qs(TWManagerCore::signInStripLine(2)))
    title = qs(L("Sign-in expired"));
  else if (line == qs(L("Sign-in did not finish. Try again.")) || (error && error->code == "TW-SIGNIN-TIMEOUT"))
    title = qs(L("Sign-in didn't finish"));
  else
    return std::nullopt;
  CardModel model;
  model.tone = NoteTone::info;
  model.symbol = QStringLiteral("info.circle");
  model.title = title;
  model.primarySymbol = QStringLiteral("arrow.clockwise");
  // The state's line is not copied into the model; the title stands in its place, and a recorded
  // error goes along.
  if (error) model.error = *error;
  return model;
}

// The first match wins. An expired or unfinished line never falls through to the strip, and the
// server card depends on the error code alone, so it can appear with an empty line. A line such as
// "X" with a sign-out link gives signOutNote, the same line without one gives warningStrip.
WelcomeCard Welcome::cardFor(const ManagerState& state) {
  if (signInCard(state)) return WelcomeCard::signIn;
  const ShownError* error = signInError(state);
  if (error && error->code == "TW-SIGNIN-SERVER") return WelcomeCard::server;
  if (!state.signOutLink().isEmpty() && !state.signInLine().isEmpty()) return WelcomeCard::signOutNote;
  if (!state.signInLine().isEmpty()) return WelcomeCard::warningStrip;
  return WelcomeCard::none;
}

Welcome::Welcome(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* outer = columnOn(this);
  const double width = Brand::windowWidth - 40;
  // Half of the width left after a gap of 8: a width of 320 would give 156. Only the text size of
  // "Use a code" is fitted to it.
  const double half = (width - 8) * 0.5;

  auto* main = new QWidget;
  QVBoxLayout* column = columnOn(main, pad(20, 10, 20, 8));
  card_ = new Slot(pad(0, 0, 0, 14));
  column->addWidget(card_);
  auto* title = oneLine(qs(TWManagerCore::signInTitle()), 20, true, &Palette::ink);
  readAs(title, ReadAs::heading);
  title->setFixedHeight(28);
  column->addWidget(title);
  column->addWidget(padded(new Steps(width, 0), pad(0, 10, 0, 0)));

  const QString label = qs(TWManagerCore::signInPrimaryLabel());
  auto* signIn =
      new TWButton(ButtonWords(label, Brand::fitted(label, width, 14, true, false), true, std::nullopt, false, true),
                   TWButtonStyle(ButtonLook::primary, 40));
  // The false asks for a plain sign-in; ManagerState::switchAccount() passes true for a switch.
  connect(signIn, &TWButton::clicked, this, [this] { this->state().startBrowserSignIn(false); });
  // The screen starts here, also under a card or strip with links of its own.
  markMainAction(signIn);
  column->addWidget(padded(signIn, pad(0, 18, 0, 0)));
  browser_ = new Slot;
  column->addWidget(browser_);

  const QString codeLabel = qs(L("Use a code"));
  auto* code = new TWButton(ButtonWords(codeLabel, Brand::fitted(codeLabel, half, 13, false, true), false,
                                        QStringLiteral("keyboard"), false, true),
                            TWButtonStyle(ButtonLook::secondary, 36));
  connect(code, &TWButton::clicked, this, [this] { this->state().useCode(); });
  column->addWidget(padded(code, pad(0, 8, 0, 0)));
  outer->addWidget(main);

  outer->addWidget(new SignedOutRows(state));
  LinkWords* remove = link(qs(TWManagerCore::removeFromMacLabel()), 12);
  connect(remove, &LinkWords::clicked, this, [this] { this->state().removeFromThisMac(); });
  auto* removeRow = new QWidget;
  QHBoxLayout* removeLayout = rowOn(removeRow, pad(20, 0, 0, 12));
  removeLayout->addWidget(remove);
  removeLayout->addStretch(1);
  outer->addWidget(removeRow);
  outer->addWidget(new AgreementFoot);
  // Fills card_ and browser_, so both slots must exist by now.
  refresh();
}

QWidget* Welcome::cardView() const { return card_->child(); }
QWidget* Welcome::browserLines() const { return browser_->child(); }

void Welcome::refresh() {
  ManagerState& s = state();
  const WelcomeCard card = cardFor(s);
  const ShownError* error = signInError(s);
  // Joins the kind of card with the texts and the error behind it, so new error details rebuild a
  // card whose kind stays the same. A further state value shown in a card belongs in this key too,
  // or a change to it alone would not be drawn.
  const QString key = QString::number(static_cast<int>(card)) + s.signInLine() + s.signOutLink() + s.signOutDetails() +
                      (error ? error->code + error->details : QString());
  if (card != cardShown_ || key != cardKey_ || (card != WelcomeCard::none && !card_->child())) {
    switch (card) {
      case WelcomeCard::none: card_->clear(); break;
      case WelcomeCard::signIn:
        // cardFor() returns signIn only when signInCard() has a value, so the second call on the
        // same state can be dereferenced.
        card_->put(makeStateCard(
            s, *signInCard(s), [] {}, [] {}));
        break;
      case WelcomeCard::server: {
        CardModel model = warnCard(qs(L("Server not responding")), qs(L("Try again in a few minutes.")), {},
                                   QStringLiteral("arrow.clockwise"));
        // The error is not null here: cardFor() returns server only after finding one with the
        // server code.
        model.error = *error;
        card_->put(makeStateCard(
            s, model, [] {}, [] {}));
        break;
      }
      case WelcomeCard::signOutNote: {
        // The sign-out line becomes the title and the link's text the primary action. This is the
        // one card here whose first handler does something; the others pass empty ones.
        CardModel model = warnCard(s.signInLine(), {}, s.signOutLink(), QStringLiteral("desktopcomputer"));
        if (!s.signOutDetails().isEmpty()) model.details = QStringList{s.signOutDetails()};
        QWidget* view = makeStateCard(
            s, model, [this] { state().openAccountInBrowser(); }, [] {});
        view->setObjectName(QStringLiteral("signout.card"));
        card_->put(view);
        break;
      }
      case WelcomeCard::warningStrip: card_->put(warningStrip(s)); break;
    }
  }
  cardShown_ = card;
  cardKey_ = key;

  const QString browser = s.browserName();
  if (browser.isEmpty()) {
    browser_->clear();
  } else if (browser != browserShown_ || !browser_->child()) {
    // These lines are made from the browser's name alone, so they are rebuilt only when the name
    // changes or the slot is empty.
    auto* lines = new QWidget;
    QVBoxLayout* column = columnOn(lines);
    QString opensIn = qs(TWManagerCore::signInOpensInForBrowser(browser.toStdString()));
    // Falls back to the bare name when the core has no sentence for this browser.
    if (opensIn.isEmpty()) opensIn = browser;
    OneLine* opens = oneLine(opensIn, 11, false, &Palette::secondary);
    auto* opensRow = new QWidget;
    QHBoxLayout* opensLayout = rowOn(opensRow, pad(0, 6, 0, 0));
    opensLayout->addStretch(1);
    opensLayout->addWidget(opens);
    opensLayout->addStretch(1);
    column->addWidget(opensRow);
    const QString hint = qs(TWManagerCore::signInEdgeHintForBrowser(browser.toStdString()));
    if (!hint.isEmpty()) column->addWidget(padded(wrapped(hint, 11, false, &Palette::secondary), pad(0, 2, 0, 0)));
    browser_->put(lines);
  }
  browserShown_ = browser;
}

// ---- SignedOutRows ----------------------------------------------------------------------------------------

SignedOutRows::SignedOutRows(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  QVBoxLayout* column = columnOn(this, pad(12, 0, 12, 10));
  column->addWidget(new HolderPromptCard(state));
  auto* header = new QWidget;
  // kHeaderRoomUnderCard counts on this 17: 9 points plus (24 - 17) / 2 = 3.5 gives 12.5, rounded
  // up to 13. Change the two together.
  header->setFixedHeight(17);
  OneLine* section = oneLine(QStringLiteral("Illustrator"), Brand::blockTitle, true, &Palette::secondary);
  readAs(section, ReadAs::heading);
  rowOn(header, pad(4, 0, 0, 0))->addWidget(section);
  headerBox_ = padded(header, pad(0, 0, 0, 6));
  column->addWidget(headerBox_);
  host_ = new Slot(pad(4, 0, 0, 6));
  column->addWidget(host_);
  column->addWidget(new RowsCard(state, RowsCard::Form::signedOut));
  refresh();
}

void SignedOutRows::refresh() {
  // Until it has its place it only hides: shown without a parent it would open as a window of its
  // own, and come to its place hidden and without height.
  const bool shown = !state().orderedRows().isEmpty() || state().holderPrompt().has_value();
  // With rows to show but no parent yet, nothing is called: the widget keeps its default state and
  // appears along with its parent. Once it is placed, each refresh() both shows and hides it.
  if (!shown || parentWidget() != nullptr) setVisible(shown);
  // Under the close-Illustrator card the header keeps the room it has under the cards at home.
  headerBox_->layout()->setContentsMargins(0, state().holderPrompt() ? kHeaderRoomUnderCard : 0, 0, 6);
  const QString host = qs(state().plan().hostLine);
  // An existing label only gets the new text; one is created just when the slot has none.
  if (host.isEmpty())
    host_->clear();
  else if (OneLine* line = host_->get<OneLine>())
    line->setText(host);
  else
    host_->put(oneLine(host, 12, false, &Palette::ink));
}

// ---- SignInView --------------------------------------------------------------------------------------------

SignInView::SignInView(ManagerState& state, QWidget* parent) : StateView(state, parent) {
  body_ = new Slot;
  columnOn(this)->addWidget(body_);
  refresh();
}

QWidget* SignInView::content() const { return body_->child(); }

void SignInView::refresh() {
  const bool waiting = state().browserWaiting();
  // waitingShown_ is empty before the first pass and so equals neither true nor false, which makes
  // the constructor's refresh() fill the body in either case. Later passes go on only when the
  // flag has flipped; changes within a body are left to its own refresh().
  if (waitingShown_ == waiting) return;
  // Recorded before the body is built, so a refresh() reached from that construction would return
  // above instead of building a second body.
  waitingShown_ = waiting;
  if (waiting)
    body_->put(new BrowserWait(state()));
  else
    body_->put(new Welcome(state()));
}
