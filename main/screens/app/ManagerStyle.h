// The application's widget style: the desktop's own, except that the menu bar's overflow arrow
// is drawn from the symbol font. Qt reads that arrow from an image file, and reading any image
// file loads every image-format plug-in with the libraries they link: making the main menu at
// start-up would pay for all of them before the window first paints.
#pragma once

#include <QProxyStyle>

class ManagerStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};
