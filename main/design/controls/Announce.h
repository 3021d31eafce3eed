// Words a reader speaks now wherever the focus is, without moving it: a screen reader speaks a
// notification that appears, but not a change on a control the focus is not on, nor an alert
// that appears without the focus.
#pragma once

class QString;
class QWidget;

// Makes a notification with the words appear in the window of `from` (nothing while that window
// is not shown). It is drawn nowhere.
void announce(QWidget* from, const QString& words);
