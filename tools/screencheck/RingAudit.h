// What a keyboard user would see wrong with the focus rings of a drawn window, found on its
// pixels: each control that Tab reaches is drawn without the focus and with it, and what changed
// is its ring. A control that changes nothing shows no ring; a ring that comes within a pixel of
// the ink of what it marks (the words and symbols the control draws, the texts, symbols and tick
// boxes it holds), or lies on the words beside it, crosses them. A control under a card laid over
// the window is out of reach and not checked.
#pragma once

#include <QList>

#include "tools/screencheck/WidgetAudit.h"

class QWidget;

// Checks a shown window; the focus is where it was afterwards. Motion is reduced meanwhile, so
// that a focused button does not rise.
QList<AuditFault> auditFocusRings(QWidget& window);
