// Requests from outside as the application reads them: launch arguments (the input cut at NUL
// bytes) and "tarnwick-manager" addresses. A request names a known screen; arguments made from
// a screen and a path read back as that screen and path.
#include <QStringList>
#include <QUrl>

#include <string>

#include "FuzzSupport.h"
#include "main/platform/requests/ManagerRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = fuzzing::Text(data, size);

  QStringList arguments;
  for (const QString& part : QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())).split(QChar(0))) {
    arguments << part;
  }
  if (const auto request = ManagerRequest::from(arguments)) {
    FUZZ_CHECK(ManagerRequest::screenFrom(ManagerRequest::text(request->screen)) == request->screen);
  }
  const QUrl url(QString::fromUtf8(input.data(), static_cast<qsizetype>(input.size())));
  if (const auto request = ManagerRequest::from(url)) {
    FUZZ_CHECK(ManagerRequest::screenFrom(ManagerRequest::text(request->screen)) == request->screen);
  }

  const auto parts = fuzzing::Parts(input, 2);
  const auto screen =
      ManagerRequest::screenFrom(QString::fromUtf8(parts[0].data(), static_cast<qsizetype>(parts[0].size())));
  const QString path = QString::fromUtf8(parts[1].data(), static_cast<qsizetype>(parts[1].size()));
  if (screen && !path.isEmpty()) {
    const auto request = ManagerRequest::from(QStringList{"--" + ManagerRequest::text(*screen), "--illustrator", path});
    FUZZ_CHECK(request && request->screen == *screen && request->illustrator == path);
  }
  return 0;
}
