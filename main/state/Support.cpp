// Help and language: copying an error's details, mailing support, the support address box, the
// change of the interface language, and which other rows load the same plug-in copy.
#include <QDir>
#include <QUrl>

#include "main/platform/files/Place.h"
#include "main/state/ManagerState.h"
#include "main/state/Texts.h"

namespace {}  // namespace

void ManagerState::copyText(const QString& text) {
  if (setup_.clipboard) setup_.clipboard->setText(utf8(text));
}

TWSupportAddressView ManagerState::supportView() const { return TWManagerCore::supportAddressView(); }

void ManagerState::copyErrorDetails(const ShownError& error) {
  copyText(error.details);
  setCopiedError(error.code);
}

bool ManagerState::openLink(const QString& link) {
  const QUrl url(link, QUrl::StrictMode);
  return url.isValid() && !url.scheme().isEmpty() && setup_.desktop && setup_.desktop->openUrl(utf8(link));
}

void ManagerState::contactSupport(const ShownError& about) {
  const QString address = fromUtf8(supportView().address);
  const QString subject = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("Tarnwick ") + about.code));
  if (openLink(QStringLiteral("mailto:") + address + QStringLiteral("?subject=") + subject)) return;
  setSupportAddressShown(true);
}

void ManagerState::openSupport() {
  if (openLink(fromUtf8(TWManagerCore::supportUrl()))) return;
  setSupportAddressShown(true);
}

void ManagerState::copySupportAddress() {
  copyText(fromUtf8(supportView().address));
  setSupportCopied(true);
}

QStringList ManagerState::sharing(const RowState& row) const {
  if (!row.copy) return {};
  const QString copy = PlaceOf(*row.copy);
  QStringList names;
  for (const RowState& other : rows_) {
    if (other.id() == row.id() || !other.copy) continue;
    if (PlaceOf(*other.copy) == copy) names.append(fromUtf8(other.row.name));
  }
  return names;
}
