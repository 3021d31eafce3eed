// An application's icon in a 32-point square: the icon file when Qt can read it, else the
// desktop theme's program icon, else a tile with "Ai". A faded icon is drawn at half opacity.
#pragma once

#include <QIcon>
#include <QWidget>

#include <optional>

class AppIcon : public QWidget {
  Q_OBJECT
 public:
  explicit AppIcon(const QString& file, QWidget* parent = nullptr);
  void setFile(const QString& file);
  void setFaded(bool faded);
  bool faded() const { return faded_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::optional<QString> file_;  // the file the icon was looked up for
  QIcon icon_;
  bool faded_ = false;
};
