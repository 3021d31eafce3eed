/*
 * Splits a translated sentence around its "{link}" mark, picks the type size from the measured
 * width, and lays out a divider above a centred row of words, link and words. The split is done
 * once, in the constructor's initialiser list, and the row is then built from its parts. A click
 * on the link hands the agreement's address to the desktop to open.
 */
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include "facade/TWManagerCore.h"
#include "main/design/brand/Brand.h"
#include "main/design/controls/Glyph.h"
#include "main/design/controls/IconButton.h"
#include "main/design/controls/OuterRing.h"
#include "main/design/notes/Feet.h"
#include "main/design/text/LookedUp.h"
#include "main/design/text/OneLine.h"

AgreementLine AgreementLine::from(const QString& sentence, const QString& link) {
  AgreementLine out;
  out.link = link;
  const QString placeholder = QStringLiteral("{link}");
  // Only the first mark is cut out. A sentence that starts with it gets an empty lead, one that
  // ends with it an empty trail.
  const qsizetype at = sentence.indexOf(placeholder);
  if (at >= 0) {
    out.lead = sentence.left(at);
    out.trail = sentence.mid(at + placeholder.size());
  } else {
    out.lead = sentence + QLatin1Char(' ');
  }
  out.size = Brand::textWidth(out.lead + out.link + out.trail, 12) <= Brand::windowWidth - 16 ? 12 : 11;
  return out;
}

AgreementFoot::AgreementFoot(QWidget* parent)
    : QWidget(parent),
      line_(AgreementLine::from(lookedUp("By continuing you agree to the {link}"),
                                QString::fromStdString(TWManagerCore::agreementLink()))) {
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  column->addWidget(new Divider1);
  auto* holder = new QWidget;
  holder->setFixedHeight(39);
  auto* row = new QHBoxLayout(holder);
  row->setContentsMargins(0, 0, 0, 0);
  // The link's focus ring lies outside it: the words around it keep its reach, in place of the
  // spaces (or none, in Japanese and Chinese) the sentence had there.
  row->setSpacing(OuterRing::kReach + 1);
  row->addStretch(1);
  const OneLine::Look look{line_.size, false, false, &Palette::secondary, 1};
  // A side that is blank once trimmed gets no widget, so the row adds no stray gap beside the
  // link.
  if (!line_.lead.trimmed().isEmpty()) row->addWidget(new OneLine(line_.lead.trimmed(), look));
  auto* link = new LinkWords(line_.link, line_.size);
  connect(link, &QAbstractButton::clicked, this, [] {
    // Strict parsing leaves a malformed address invalid, and one without a scheme is dropped as
    // well: the click then does nothing.
    const QUrl address(QString::fromStdString(TWManagerCore::agreementUrl()), QUrl::StrictMode);
    if (address.isValid() && !address.scheme().isEmpty()) QDesktopServices::openUrl(address);
  });
  row->addWidget(link);
  if (!line_.trail.trimmed().isEmpty()) row->addWidget(new OneLine(line_.trail.trimmed(), look));
  row->addStretch(1);
  column->addWidget(holder);
}
