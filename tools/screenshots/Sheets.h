// The sheets the screenshot tool draws.
#pragma once

#include <QList>
#include <QString>
#include <functional>

struct SheetMaker {
  QString name;
  std::function<bool(bool dark, const QString& path)> make;
};

QList<SheetMaker> allSheets();
