/*
 * Builds the widgets that go with a screen plan: the view for a content, the note for a refused
 * close and the logo. Nothing is cached and no parent is passed, so each call makes a new widget
 * that the caller has to place or delete.
 */
#include "main/screens/root/ScreenTable.h"

#include <QWidget>

#include "main/design/notes/NotePlate.h"
#include "main/design/notes/Titles.h"
#include "main/screens/home/HomeView.h"
#include "main/screens/kit/Make.h"
#include "main/screens/profile/ProfileView.h"
#include "main/screens/removal/RemovalViews.h"
#include "main/screens/setup/SetupView.h"
#include "main/screens/signin/BrowserWait.h"
#include "main/screens/signin/CodeView.h"
#include "main/screens/signin/SignInView.h"

QWidget* makeScreenView(ScreenContent content, ManagerState& state) {
  switch (content) {
    case ScreenContent::signIn: return new SignInView(state);
    case ScreenContent::code: return new CodeView(state);
    case ScreenContent::browserWait: return new BrowserWait(state);
    case ScreenContent::home: return new HomeView(state);
    case ScreenContent::profile: return new ProfileView(state);
    case ScreenContent::setup: return new SetupView(state);
    case ScreenContent::setupDone: return new SetupDoneView(state);
    case ScreenContent::removeChoice: return new RemoveChoiceView(state);
    case ScreenContent::removal: return new RemovalView(state);
  }
  // A value that no case names gives an empty widget, so the caller need not handle null.
  return new QWidget;
}

QWidget* makeCloseNote(const QString& line) { return new NotePlate(line, NoteTone::info, false); }

QWidget* makeBrandLogo() { return new BrandLogo; }
