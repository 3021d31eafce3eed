#include "main/design/controls/Announce.h"

#include <QString>
#include <QWidget>

#include "main/design/controls/ReaderRoles.h"

namespace {

constexpr char kAnnouncer[] = "announcer";

// The window's notification, made the first time it is needed: one point at the corner, never
// painted, never in a layout or the Tab order.
QWidget* announcerOf(QWidget* window) {
  if (auto* made = window->findChild<QWidget*>(QString::fromLatin1(kAnnouncer), Qt::FindDirectChildrenOnly))
    return made;
  auto* announcer = new QWidget(window);
  announcer->setObjectName(QString::fromLatin1(kAnnouncer));
  announcer->setAttribute(Qt::WA_TransparentForMouseEvents);
  announcer->setFocusPolicy(Qt::NoFocus);
  announcer->setGeometry(0, 0, 1, 1);
  makeOneElement(announcer);
  readAs(announcer, ReadAs::notification);
  return announcer;
}

}  // namespace

void announce(QWidget* from, const QString& words) {
  if (!from || words.trimmed().isEmpty()) return;
  QWidget* window = from->window();
  if (!window || !window->isVisible()) return;
  QWidget* announcer = announcerOf(window);
  announcer->hide();
  announcer->setAccessibleName(words);
  announcer->show();
}
