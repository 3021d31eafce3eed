// The one view that shows an error, a warning or a piece of information: a coloured symbol, a
// bold title, a line, up to two buttons and details the user opens with "Details". A failure adds
// "Copy for support" and its code, checked once its details were copied. Inside an Illustrator
// row it takes its row form: one run of text with an inline "Details" link.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

#include "main/state/ManagerValues.h"

class ManagerState;
class QLabel;
class QVBoxLayout;

struct StateCardModel {
  enum class Tone { error, warn, info };

  Tone tone = Tone::error;
  QString symbol;
  QString title;
  QString line;
  QString primary;
  QString primarySymbol = QStringLiteral("arrow.clockwise");
  QString secondary;
  QStringList details;
  std::optional<ShownError> error;
  // What the card's buttons act on, read after their names ("Illustrator 2025"); empty: the title.
  QString about;

  bool hasDetails() const { return !details.isEmpty() || error.has_value(); }
  // The lines the details section shows: the details, else the failure's advice when it adds to
  // the line.
  QStringList detailLines() const;
};

// The in-row designs; an Illustrator row uses `line`.
enum class RowErrorLayout { card, line, block };

class StateCard : public QWidget {
  Q_OBJECT
 public:
  StateCard(
      ManagerState& state, StateCardModel model, std::function<void()> primaryAction = [] {},
      std::function<void()> secondaryAction = [] {}, bool inRow = false,
      RowErrorLayout rowLayout = RowErrorLayout::card, QWidget* parent = nullptr);

  const StateCardModel& model() const { return model_; }
  bool isOpen() const { return open_; }
  // The "Details" toggle (or the row form's link).
  void toggle();
  bool rowForm() const { return inRow_ && rowLayout_ == RowErrorLayout::line; }

  // The row form's text: title, line, "Details" link and chevron, as rich text.
  static QString errorWords(const StateCardModel& model, bool title, bool rest, bool open, const struct Palette& p);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void buildBanner();
  void describeButtons();
  void buildRowForm();
  QWidget* makeDetails();
  void refresh();

  ManagerState& state_;
  StateCardModel model_;
  std::function<void()> primaryAction_;
  std::function<void()> secondaryAction_;
  bool inRow_;
  RowErrorLayout rowLayout_;
  bool open_ = false;
  QVBoxLayout* column_ = nullptr;
  QWidget* details_ = nullptr;
  QWidget* toggle_ = nullptr;
};
