#include "main/design/alerts/Alert.h"

#include <QMessageBox>
#include <QPushButton>

#include "main/design/brand/Brand.h"
#include "main/design/palette/Appearance.h"
#include "main/design/palette/Palette.h"

std::unique_ptr<QMessageBox> houseAlert(QWidget* parent) {
  auto box = std::make_unique<QMessageBox>(parent);
  box->setIcon(QMessageBox::NoIcon);
  const bool dark = paletteOf(parent).dark;
  box->setPalette(applicationPaletteFor(dark));
  carryPalette(box.get(), dark);
  box->setFont(Brand::font(13));
  return box;
}

void drawAsDestructive(QPushButton* button) {
  QPalette palette = button->palette();
  palette.setColor(QPalette::All, QPalette::ButtonText, Palette::c(paletteOf(button).error));
  button->setPalette(palette);
  QFont font = button->font();
  font.setBold(true);
  button->setFont(font);
}
