/*
 * Reads which screen to show, and optionally for which Illustrator, from command-line arguments or
 * a link. Both forms look the screen name up in kScreens and give no request without a known one.
 * The Illustrator stays plain text until illustratorApp matches it against a list of apps.
 */
#include "main/platform/requests/ManagerRequest.h"

#include <QUrlQuery>

#include <array>
#include <utility>

#include "main/platform/discovery/ProcessTable.h"
#include "main/platform/files/Place.h"

namespace {

const QString kScheme = "tarnwick-manager";

// Serves both directions, text and screenFrom; a screen without a row has empty text and cannot be
// requested.
constexpr std::array<std::pair<ManagerRequest::Screen, const char*>, 4> kScreens{{
    {ManagerRequest::Screen::signIn, "signin"},
    {ManagerRequest::Screen::account, "account"},
    {ManagerRequest::Screen::update, "update"},
    {ManagerRequest::Screen::checkUpdate, "check-update"},
}};

}  // namespace

QString ManagerRequest::text(Screen screen) {
  for (const auto& [value, name] : kScreens) {
    if (value == screen) return QString::fromLatin1(name);
  }
  return {};
}

std::optional<ManagerRequest::Screen> ManagerRequest::screenFrom(const QString& text) {
  for (const auto& [value, name] : kScreens) {
    if (text == QLatin1String(name)) return value;
  }
  return std::nullopt;
}

std::optional<ManagerRequest> ManagerRequest::from(const QStringList& arguments) {
  std::optional<Screen> screen;
  QString illustrator;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == "--illustrator" && i + 1 < arguments.size()) {
      // Stepping over the value keeps it from being read as an option: in "--illustrator
      // --update", "--update" is the value.
      illustrator = arguments[++i];
      continue;
    }
    if (!argument.startsWith("--")) continue;
    // Unknown options are ignored, and the last known screen wins.
    if (auto named = screenFrom(argument.mid(2))) screen = named;
  }
  if (!screen) return std::nullopt;
  return ManagerRequest{*screen, illustrator};
}

std::optional<ManagerRequest> ManagerRequest::from(const QUrl& url) {
  if (!url.isValid() || url.scheme() != kScheme) return std::nullopt;
  const QList<std::pair<QString, QString>> items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
  std::optional<QString> screenValue;
  std::optional<QString> illustrator;
  for (const auto& [name, value] : items) {
    // Here the first value wins, unlike on the command line; if it is unknown, a later valid one
    // does not help.
    if (name == "screen" && !screenValue) screenValue = value;
    if (name == "illustrator" && !illustrator) illustrator = value;
  }
  const auto screen = screenValue ? screenFrom(*screenValue) : std::nullopt;
  if (!screen) return std::nullopt;
  return ManagerRequest{*screen, illustrator.value_or(QString())};
}

std::optional<IllustratorApp> ManagerRequest::illustratorApp(const std::vector<IllustratorApp>& among) const {
  if (illustrator.isEmpty()) return std::nullopt;
  // Both sides go through PlaceOf, so places are compared rather than the raw text.
  const QString wanted = PlaceOf(illustrator);
  for (const IllustratorApp& app : among) {
    if (PlaceOf(app.appURL) == wanted) return app;
  }
  return std::nullopt;
}
