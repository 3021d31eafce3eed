// A question asked before something that removes or signs out, over the window in the window's
// own look: its palette (light or dark, as the widget it is opened from), the interface font, the
// question leading above its explanation, the house's rounded buttons on the text's left edge, the
// destructive choice first in the error colour, and Cancel as the choice on Return and Escape.
#pragma once

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

// What the user chose, whichever button stands where.
enum class Confirmation { confirm, cancel };

struct DestructiveQuestion {
  QString question;  // "Remove Tarnwick from Illustrator 2026?"
  QString detail;    // what it does, under the question
  QString confirm;   // the destructive choice's label
};

// The box is the caller's until it is asked.
std::unique_ptr<QMessageBox> destructiveAlert(const DestructiveQuestion& asked, QWidget* parent = nullptr);
// The choice made in an alert that has closed: confirm only through the destructive button.
Confirmation chosen(const QMessageBox& box);
// Shows the alert until it is answered, then deletes it. While it is open a box with a parent
// belongs to that parent alone: when the parent goes meanwhile (its screen replaced), the box goes
// with it and the answer is cancel. Whoever asked checks that it and what it asked about are still
// there before acting on a confirm.
Confirmation ask(std::unique_ptr<QMessageBox> box);
