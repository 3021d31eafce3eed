// A confirmation over the window in the window's own look: its palette (light or dark, as the
// window it belongs to), the interface font, and a destructive choice drawn in the error colour.
#pragma once

#include <memory>

class QMessageBox;
class QPushButton;
class QWidget;

std::unique_ptr<QMessageBox> houseAlert(QWidget* parent);
// Draws the choice that removes or signs out as destructive: its words in the error colour.
void drawAsDestructive(QPushButton* button);
