// The toned note plate: a symbol (or a spinner while work runs) and wrapped words on the
// tone's fill.
#pragma once

#include <QWidget>
#include <cstdint>

#include "main/design/palette/Palette.h"
#include "main/state/NoteTone.h"

class Glyph;
class Spinner;
class Wrapped;

struct NoteToneStyle {
  const char* symbol;
  std::uint32_t Palette::*fill;
  std::uint32_t Palette::*words;
  std::uint32_t Palette::*symbolColour;
};
NoteToneStyle noteToneStyle(NoteTone tone);

class NotePlate : public QWidget {
  Q_OBJECT
 public:
  NotePlate(const QString& text, NoteTone tone, bool spinning = false, QWidget* parent = nullptr);
  void set(const QString& text, NoteTone tone, bool spinning);
  NoteTone tone() const { return tone_; }
  bool spinning() const { return spinner_ != nullptr; }
  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  NoteTone tone_;
  Glyph* glyph_;
  Spinner* spinner_ = nullptr;
  Wrapped* words_;
};
