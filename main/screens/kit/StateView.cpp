/*
 * Walks the widget tree depth first, listing children only after their parent's refresh and
 * leaving out child windows.
 */
#include "main/screens/kit/StateView.h"

#include <QPointer>

void refreshTree(QWidget* root) {
  if (auto* view = qobject_cast<StateView*>(root)) view->refresh();
  // Guarded, because refreshing one child may destroy another still waiting in the list.
  QList<QPointer<QWidget>> children;
  for (QObject* child : root->children())
    if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow()) children.append(widget);
  for (const QPointer<QWidget>& child : children)
    if (child) refreshTree(child);
}
