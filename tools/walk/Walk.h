// The main journey through the demo manager's window, clicked as a user would: sign in in the
// browser, install into the Illustrator without the plug-in, update the old copy while its
// Illustrator runs (through the close prompt), open one, remove one. Each step prints what it
// did and the path of a picture of the window after it; a step passes only when the window shows
// what it should and the files on disk agree.
#pragma once

#include <QString>

class AppDelegate;

struct WalkPlaces {
  QString applications;  // where the demo Illustrators are
  QString support;       // the manager's support folder
  QString pictures;      // where the pictures of the window go
};

// Walks the journey inside the running application (from the launch callback) and returns 0 when
// every step passed, else 1 after saying which step failed and why.
int WalkJourney(AppDelegate& delegate, const WalkPlaces& places);
