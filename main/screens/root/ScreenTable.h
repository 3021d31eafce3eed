// The view made for each screen content, and the support foot that some screens carry.
#pragma once

#include "main/screens/root/ScreenPlan.h"

class ManagerState;
class QString;
class QWidget;

QWidget* makeScreenView(ScreenContent content, ManagerState& state);
// The info note under the title bar while closing is refused.
QWidget* makeCloseNote(const QString& line);
// The brand logo of the title bar.
QWidget* makeBrandLogo();
