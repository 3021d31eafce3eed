/*
 * Puts UTF-8 text on the desktop clipboard, emptying it before each new text.
 */
#include "main/screens/app/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void SystemClipboard::setText(const std::string& text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(text));
}
