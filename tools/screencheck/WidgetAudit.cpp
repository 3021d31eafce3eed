#include "tools/screencheck/WidgetAudit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QRawFont>
#include <QScrollBar>
#include <QTextLayout>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/TWButton.h"
#include "main/design/controls/TickBox.h"
#include "main/design/palette/Palette.h"
#include "main/design/text/HeldBreaks.h"
#include "main/design/text/OneLine.h"
#include "main/design/text/Wrapped.h"

namespace {

// One pixel of rounding either way is no fault.
constexpr int kSlack = 1;
// The most room a window keeps under its lowest text or control: a card's inner padding and the
// screen's foot margin (the screens end in 6 to 32).
constexpr int kEmptyFoot = 40;

// The text a widget draws and the look it is drawn in; none for widgets that draw no text.
struct DrawnText {
  QString text;
  double size = 12;
  bool bold = false;
  bool mono = false;
};

std::optional<DrawnText> drawnText(const QWidget& widget) {
  if (const auto* line = qobject_cast<const OneLine*>(&widget))
    return DrawnText{line->text(), line->look().size, line->look().bold, line->look().mono};
  if (const auto* wrapped = qobject_cast<const Wrapped*>(&widget)) return DrawnText{wrapped->text(), 12};
  if (const auto* button = qobject_cast<const TWButton*>(&widget))
    return DrawnText{button->words().text, button->words().size, button->words().bold};
  if (const auto* link = qobject_cast<const LinkWords*>(&widget)) return DrawnText{link->text(), 12};
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->textFormat() == Qt::RichText || label->text().isEmpty()) return std::nullopt;
    return DrawnText{label->text(), 12};
  }
  return std::nullopt;
}

QString pathOf(const QWidget& widget, const QWidget& window) {
  QStringList parts;
  for (const QWidget* at = &widget; at != nullptr && at != &window; at = at->parentWidget())
    parts.prepend(QString::fromLatin1(at->metaObject()->className()));
  return parts.join('/');
}

QString quoted(const QString& text) { return "\"" + (text.size() > 60 ? text.left(57) + "..." : text) + "\""; }

// The characters a reader sees: white space, the ellipsis that marks a cut and invisible
// formatting characters (word joiners) do not count.
int seenCharacters(const QString& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](QChar c) {
    return !c.isSpace() && c != QChar(0x2026) && c.category() != QChar::Other_Format;
  }));
}

// Lines of `lineHeight` drawn from the top of a box of `height`: those whose whole height fits
// are seen; a line cap or elision has already shortened `lines`.
std::optional<QString> shortOfSource(const QString& source, const QStringList& lines, double lineHeight, int height) {
  const qsizetype fitting = lineHeight > 0 ? static_cast<qsizetype>((height + kSlack) / lineHeight) : lines.size();
  const QStringList seen = lines.mid(0, std::min(fitting, lines.size()));
  const int shown = seenCharacters(seen.join(' '));
  const int whole = seenCharacters(source);
  if (shown >= whole) return std::nullopt;
  return QString("shows %1 of its %2 characters in %3 of %4 lines (\"%5\" last)")
      .arg(shown)
      .arg(whole)
      .arg(seen.size())
      .arg(lines.size())
      .arg(seen.isEmpty() ? QString() : seen.last());
}

// The lines a word-wrapped label breaks its text into at its width.
QStringList labelLines(const QLabel& label, int width) {
  QTextLayout layout(label.text(), label.font());
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList lines;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    lines.append(label.text().mid(line.textStart(), line.textLength()));
  }
  layout.endLayout();
  return lines;
}

// Whether the widget shows its whole text; when not, what is wrong. Any text shown with fewer
// characters than it has, whether by elision, a line cap or a box too small for its lines, is cut.
std::optional<QString> cutText(const QWidget& widget) {
  if (const auto* line = qobject_cast<const OneLine*>(&widget)) {
    const OneLine::Shown shown = OneLine::shownAt(line->text(), line->look(), widget.width());
    if (shown.words != line->text()) return "cut to " + quoted(shown.words) + " at " + QString::number(widget.width());
    return std::nullopt;
  }
  if (const auto* wrapped = qobject_cast<const Wrapped*>(&widget)) {
    // A line cap that ends in an ellipsis is sound where the whole text is still within reach:
    // as the tooltip and as what a screen reader adds.
    const bool withinReach =
        wrapped->toolTip() == wrapped->text() && wrapped->accessibleDescription() == wrapped->text();
    if (withinReach &&
        wrapped->shownLines().size() * wrapped->lineHeight() <= wrapped->contentsRect().height() + kSlack)
      return std::nullopt;
    return shortOfSource(wrapped->text(), wrapped->shownLines(), wrapped->lineHeight(),
                         wrapped->contentsRect().height());
  }
  if (const auto* button = qobject_cast<const TWButton*>(&widget)) {
    // A wide button is as wide as its place; its words keep within the padding of its end caps.
    const double natural = button->words().naturalWidth();
    if (std::ceil(natural) > widget.width() + kSlack)
      return QString("needs %1 px of width, has %2").arg(std::ceil(natural)).arg(widget.width());
    return std::nullopt;
  }
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->textFormat() == Qt::RichText || label->text().isEmpty()) return std::nullopt;
    const QRect box = label->contentsRect();
    if (label->wordWrap())
      return shortOfSource(label->text(), labelLines(*label, box.width()), label->fontMetrics().lineSpacing(),
                           box.height());
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    if (needed > box.width() + kSlack) return QString("needs %1 px of width, has %2").arg(needed).arg(box.width());
    return std::nullopt;
  }
  if (const auto* link = qobject_cast<const LinkWords*>(&widget)) {
    const QMargins margins = link->contentsMargins();
    const int needed = link->sizeHint().width() - margins.left() - margins.right();
    if (needed > link->contentsRect().width() + kSlack)
      return QString("needs %1 px of width, has %2").arg(needed).arg(link->contentsRect().width());
  }
  return std::nullopt;
}

// The lines a wrapping widget shows; none for one that does not wrap.
std::optional<QStringList> wrappedLines(const QWidget& widget) {
  if (const auto* wrapped = qobject_cast<const Wrapped*>(&widget)) return wrapped->shownLines();
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    if (label->textFormat() == Qt::RichText || !label->wordWrap() || label->text().isEmpty()) return std::nullopt;
    return labelLines(*label, label->contentsRect().width());
  }
  return std::nullopt;
}

// The first line end that breaks where careful typesetting holds the words together.
std::optional<std::pair<AuditFault::Kind, QString>> brokenLineEnd(const QStringList& lines) {
  const QString language = QString::fromStdString(TWManagerCore::language());
  for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
    // The text before and after each line end: a path may start lines earlier.
    const QString before = lines.mid(0, i + 1).join(QLatin1Char(' '));
    const QString after = lines.mid(i + 1).join(QLatin1Char(' '));
    if (const std::optional<BrokenHold> broken = brokenHold(before, after, language))
      return std::pair{broken->oneLetter ? AuditFault::Kind::single : AuditFault::Kind::split, broken->what};
  }
  return std::nullopt;
}

// A control that draws its own shape: a button with a fill, or a tick box.
bool drawsShape(const QWidget& widget) {
  if (const auto* button = qobject_cast<const TWButton*>(&widget))
    return button->buttonStyle().look != ButtonLook::ghost;
  return qobject_cast<const TickBox*>(&widget) != nullptr;
}

// How far a disabled control stands out from the ground around it: the most contrast of the
// pixels along its top and leading edges (its outline or fill, inside) against the pixel just
// outside each.
double standOut(const QImage& image, const QWidget& control, const QWidget& window) {
  const double scale = image.devicePixelRatio();
  const QRect box(control.mapTo(&window, QPoint(0, 0)), control.size());
  const auto pixel = [&](int x, int y) {
    const QPoint at(static_cast<int>(x * scale), static_cast<int>(y * scale));
    return image.rect().contains(at) ? std::optional<QColor>(image.pixelColor(at)) : std::nullopt;
  };
  double most = 1;
  const QPoint middle = box.center();
  const std::pair<QPoint, QPoint> edges[] = {{{middle.x(), box.top()}, {0, 1}}, {{box.left(), middle.y()}, {1, 0}}};
  for (const auto& [edge, inward] : edges) {
    const std::optional<QColor> ground = pixel(edge.x() - 2 * inward.x(), edge.y() - 2 * inward.y());
    if (!ground) continue;
    for (int step = 0; step < 3; ++step) {
      if (const std::optional<QColor> inside = pixel(edge.x() + step * inward.x(), edge.y() + step * inward.y()))
        most = std::max(most, Palette::contrast(*inside, *ground));
    }
  }
  return most;
}

bool visibleIn(const QWidget& widget, const QWidget& window) {
  return widget.isVisibleTo(&window) && widget.width() > 0 && widget.height() > 0;
}

bool inLayout(const QLayout* layout, const QWidget* widget) {
  if (layout == nullptr) return false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget || inLayout(item->layout(), widget)) return true;
  }
  return false;
}

// Widgets placed over others on purpose: set by hand outside their parent's layout (overlays,
// a menu button over its row), or letting clicks through.
bool laidOver(const QWidget& widget) {
  const QWidget* parent = widget.parentWidget();
  if (parent != nullptr && parent->layout() != nullptr && !inLayout(parent->layout(), &widget)) return true;
  return widget.testAttribute(Qt::WA_TransparentForMouseEvents);
}

// The lowest edge of any visible text or control (a widget without children) in the window.
int lowestEdge(const QWidget& window) {
  int lowest = 0;
  for (const QWidget* child : window.findChildren<QWidget*>()) {
    if (child->isWindow() || !visibleIn(*child, window) || laidOver(*child)) continue;
    if (!child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) continue;  // leaves only
    lowest = std::max(lowest, child->mapTo(&window, QPoint(0, child->height())).y());
  }
  return lowest;
}

}  // namespace

QString AuditFault::kindName(Kind kind) {
  switch (kind) {
    case Kind::cut: return QStringLiteral("cut");
    case Kind::outside: return QStringLiteral("outside");
    case Kind::overlap: return QStringLiteral("overlap");
    case Kind::glyph: return QStringLiteral("glyph");
    case Kind::tall: return QStringLiteral("tall");
    case Kind::single: return QStringLiteral("single");
    case Kind::split: return QStringLiteral("split");
    case Kind::faint: return QStringLiteral("faint");
    case Kind::scrolls: return QStringLiteral("scrolls");
    case Kind::ring: return QStringLiteral("ring");
  }
  return {};
}

QString missingCharacters(const QString& text, double size, bool bold, bool mono) {
  const QFont font = Brand::font(size, bold, mono);
  QList<QRawFont> faces;
  for (const QString& family : font.families()) {
    QFont one = font;
    one.setFamilies({family});
    const QRawFont raw = QRawFont::fromFont(one);
    if (raw.isValid() && raw.familyName().compare(family, Qt::CaseInsensitive) == 0) faces.append(raw);
  }
  QString missing;
  for (const uint character : text.toUcs4()) {
    const QChar::Category category = QChar::category(character);
    if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph || character == '\n' || character == '\t') {
      continue;
    }
    const bool drawn = std::any_of(faces.begin(), faces.end(),
                                   [&](const QRawFont& face) { return face.supportsCharacter(character); });
    const QString shown = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1);
    if (!drawn && !missing.contains(shown)) missing += shown;
  }
  return missing;
}

// Whether the widget lies in a scroll area's view: scrolled out of it, it is not drawn, and a
// text at the view's edge is cut by the scrolling, not by the layout.
bool InScrollView(const QWidget& widget, const QWidget& window) {
  for (const QWidget* parent = widget.parentWidget(); parent != nullptr && parent != &window;
       parent = parent->parentWidget()) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    if (area != nullptr && area->viewport() == parent) return true;
  }
  return false;
}

namespace {

// The scroll areas' faults: a list that scrolls while the window is lower than it may be, and a
// row (a child of the scrolled content) that no scroll position shows whole.
QList<AuditFault> scrollFaults(const QWidget& window, int heightLimit) {
  QList<AuditFault> faults;
  for (const QAbstractScrollArea* area : window.findChildren<QAbstractScrollArea*>()) {
    if (!visibleIn(*area, window)) continue;
    const QWidget* view = area->viewport();
    const QList<QWidget*> contents = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (contents.isEmpty()) continue;
    const QWidget& content = *contents.first();
    const int hidden = area->verticalScrollBar()->maximum();
    const QString where = pathOf(*area, window);
    if (hidden > 0 && heightLimit > 0 && window.height() + kSlack < heightLimit) {
      faults.append({AuditFault::Kind::scrolls, where,
                     QString("scrolls %1 px out of sight in a window %2 px high that may be %3")
                         .arg(hidden)
                         .arg(window.height())
                         .arg(heightLimit)});
    }
    // The most of the content any scroll position shows: from its top down to the view's
    // height below the furthest the bar goes.
    const int reach = std::min(content.height(), hidden + view->height());
    for (const QWidget* row : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (!visibleIn(*row, window)) continue;
      const QRect box = row->geometry();
      if (box.top() >= -kSlack && box.bottom() + 1 <= reach + kSlack && box.height() <= view->height() + kSlack)
        continue;
      faults.append({AuditFault::Kind::cut, pathOf(*row, window),
                     QString("a row at %1..%2 of a list its scroll area shows down to %3 of")
                         .arg(box.top())
                         .arg(box.bottom() + 1)
                         .arg(reach)});
    }
  }
  return faults;
}

}  // namespace

QList<AuditFault> auditWindow(const QWidget& window, int contentHeight, int heightLimit) {
  QList<AuditFault> faults;
  const QRect windowRect = window.rect();
  std::optional<QImage> drawn;  // the window as drawn, taken when a disabled control is met
  std::function<void(const QWidget&)> visit = [&](const QWidget& widget) {
    const QList<QWidget*> children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QList<const QWidget*> shown;
    for (const QWidget* child : children) {
      if (child->isWindow() || !visibleIn(*child, window)) continue;
      shown.append(child);
    }
    for (const QWidget* child : shown) {
      const std::optional<DrawnText> text = drawnText(*child);
      const QString where = pathOf(*child, window);
      if (text && !text->text.trimmed().isEmpty()) {
        if (const std::optional<QString> cut = cutText(*child))
          faults.append({AuditFault::Kind::cut, where, quoted(text->text) + " " + *cut});
        const QRect inWindow(child->mapTo(&window, QPoint(0, 0)), child->size());
        if (!widget.rect().adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(child->geometry()) ||
            (!InScrollView(*child, window) &&
             !windowRect.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(inWindow))) {
          faults.append({AuditFault::Kind::outside, where,
                         quoted(text->text) + QString(" at %1,%2 %3x%4 in the window")
                                                  .arg(inWindow.x())
                                                  .arg(inWindow.y())
                                                  .arg(inWindow.width())
                                                  .arg(inWindow.height())});
        }
        const QString missing = missingCharacters(text->text, text->size, text->bold, text->mono);
        if (!missing.isEmpty())
          faults.append({AuditFault::Kind::glyph, where, quoted(text->text) + " cannot draw " + quoted(missing)});
        if (const std::optional<QStringList> lines = wrappedLines(*child)) {
          if (const auto broken = brokenLineEnd(*lines))
            faults.append({broken->first, where, quoted(text->text) + " " + broken->second});
        }
      }
      if (!child->isEnabled() && drawsShape(*child)) {
        if (!drawn) drawn = const_cast<QWidget&>(window).grab().toImage();
        const double contrast = standOut(*drawn, *child, window);
        if (contrast < kFaintestControl)
          faults.append({AuditFault::Kind::faint, where,
                         QString("disabled, stands out %1:1 from its ground (at least %2:1)")
                             .arg(contrast, 0, 'f', 2)
                             .arg(kFaintestControl)});
      }
      visit(*child);
    }
    for (qsizetype i = 0; i < shown.size(); ++i) {
      for (qsizetype j = i + 1; j < shown.size(); ++j) {
        if (laidOver(*shown[i]) || laidOver(*shown[j])) continue;
        const QRect overlap = shown[i]->geometry().intersected(shown[j]->geometry());
        if (overlap.width() > kSlack && overlap.height() > kSlack) {
          faults.append({AuditFault::Kind::overlap, pathOf(*shown[i], window),
                         QString("lies over %1 by %2x%3")
                             .arg(pathOf(*shown[j], window))
                             .arg(overlap.width())
                             .arg(overlap.height())});
        }
      }
    }
  };
  visit(window);
  faults.append(scrollFaults(window, heightLimit));
  const QString name = QString::fromLatin1(window.metaObject()->className());
  if (contentHeight >= 0 && window.height() > contentHeight + kSlack) {
    faults.append({AuditFault::Kind::tall, name,
                   QString("%1 px high for %2 px of content").arg(window.height()).arg(contentHeight)});
  }
  const int empty = window.height() - lowestEdge(window);
  if (empty > kEmptyFoot) {
    faults.append({AuditFault::Kind::tall, name,
                   QString("%1 px empty under the lowest widget (at most %2)").arg(empty).arg(kEmptyFoot)});
  }
  return faults;
}
