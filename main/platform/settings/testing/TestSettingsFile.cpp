/*
 * Turns JSON text into settings and back. Parsing starts from the build's settings and looks each
 * member up in one table of readers; a reader checks the JSON type and writes the value through a
 * pointer to the settings field. The first member that is unknown or refused ends the parse with a
 * reason, and the partly filled settings are dropped. Writing uses the same member names, so a
 * setting added to the table must be added to testSettingsText() as well, or it is lost on the way
 * out.
 */
#include "main/platform/settings/testing/TestSettingsFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <map>

#include "core/encoding/Base64Url.h"

namespace {

using Reader = std::function<bool(const QJsonValue&, AppSettings&)>;

// The returned reader keeps only the pointer to the field, so one function serves every text
// setting. Numbers and null are refused, not converted; an empty text is accepted and replaces the
// build's value.
Reader text(std::string AppSettings::*member) {
  return [member](const QJsonValue& value, AppSettings& settings) {
    if (!value.isString()) return false;
    settings.*member = value.toString().toStdString();
    return true;
  };
}

// An empty text still fills the optional, so "" in the file is a given value and differs from
// leaving the member out.
Reader optionalText(std::optional<std::string> AppSettings::*member) {
  return [member](const QJsonValue& value, AppSettings& settings) {
    if (!value.isString()) return false;
    settings.*member = value.toString().toStdString();
    return true;
  };
}

// The list replaces the build's keys and is not added to them; an empty array therefore leaves no
// key at all.
Reader keys(std::vector<brindle::LicensePublicKey> AppSettings::*member) {
  return [member](const QJsonValue& value, AppSettings& settings) {
    if (!value.isArray()) return false;
    // Collected aside so that a bad item leaves the field as it was.
    std::vector<brindle::LicensePublicKey> list;
    for (const QJsonValue& item : value.toArray()) {
      const QJsonObject key = item.toObject();
      if (!item.isObject() || !key.value("id").isString() || !key.value("key").isString()) return false;
      std::vector<unsigned char> bytes;
      // Decoding serves only as a check here: the text must be Base64url of exactly 32 bytes (43
      // characters without padding). TWReleaseKey below is given the text, not these bytes.
      if (!brindle::Base64UrlDecode(key.value("key").toString().toStdString(), bytes) || bytes.size() != 32) {
        return false;
      }
      list.push_back(TWReleaseKey(key.value("id").toString().toStdString(), key.value("key").toString().toStdString()));
    }
    settings.*member = list;
    return true;
  };
}

// The field's own type sets the unit: 300 becomes 300 seconds in refreshGap but 300 milliseconds
// in requestTimeout, which is why the member names in the table carry the unit.
template <typename Span>
Reader span(Span AppSettings::*member) {
  return [member](const QJsonValue& value, AppSettings& settings) {
    if (!value.isDouble()) return false;
    const double number = value.toDouble();
    // JSON has only one number type, so whole numbers are told apart by a cast there and back:
    // 1500 passes, 1500.5 becomes 1500 and differs, and -1 is refused. Zero passes.
    if (number < 0 || number != static_cast<double>(static_cast<long long>(number))) return false;
    settings.*member = Span(static_cast<long long>(number));
    return true;
  };
}

// Built once, on the first call. A name missing from this table is refused by parseTestSettings()
// as unknown.
const std::map<QString, Reader>& readers() {
  static const std::map<QString, Reader> table = {
      {"server", text(&AppSettings::server)},
      {"downloadPrefix", text(&AppSettings::downloadPrefix)},
      {"caFile", text(&AppSettings::caFile)},
      {"accountHost", text(&AppSettings::accountHost)},
      {"supportAddress", text(&AppSettings::supportAddress)},
      {"bundleId", text(&AppSettings::bundleId)},
      {"platform", text(&AppSettings::platform)},
      {"version", text(&AppSettings::version)},
      {"teamID", text(&AppSettings::teamID)},
      {"supportFolder", text(&AppSettings::supportFolder)},
      {"tempBase", text(&AppSettings::tempBase)},
      {"configFolder", text(&AppSettings::configFolder)},
      {"sourceId", optionalText(&AppSettings::sourceId)},
      {"computerName", optionalText(&AppSettings::computerName)},
      {"releaseKeys", keys(&AppSettings::releaseKeys)},
      {"bundleSignerKeys", keys(&AppSettings::bundleSignerKeys)},
      {"requestTimeoutMs", span(&AppSettings::requestTimeout)},
      {"refreshGapSeconds", span(&AppSettings::refreshGap)},
  };
  return table;
}

// Lets a failing caller set the reason and return in one statement; `error` may be null.
std::optional<AppSettings> refuse(std::string* error, const std::string& why) {
  if (error) *error = why;
  return std::nullopt;
}

// The reverse of keys(): the raw key bytes are encoded again, so the list reads back through the
// same check.
QJsonArray keysJson(const std::vector<brindle::LicensePublicKey>& list) {
  QJsonArray array;
  for (const brindle::LicensePublicKey& key : list) {
    array.append(QJsonObject{
        {"id", QString::fromStdString(key.id)},
        {"key", QString::fromStdString(brindle::Base64UrlEncode(key.publicKey.data(), key.publicKey.size()))}});
  }
  return array;
}

}  // namespace

std::optional<AppSettings> parseTestSettings(const std::string& text, std::string* error) {
  QJsonParseError parseError{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &parseError);
  // Valid JSON with an array at the top is refused as well, and so is an empty text, which does
  // not parse.
  if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
    return refuse(error, "the settings are not a JSON object");
  }
  // The base must be in place before the loop, because members the file leaves out are not touched
  // again.
  AppSettings settings = AppSettings::fromBuild();
  const QJsonObject object = document.object();
  // A QJsonObject is walked in the order of its names, not of the file, so with two bad members
  // the reason names the one that sorts first.
  for (auto it = object.begin(); it != object.end(); ++it) {
    const auto reader = readers().find(it.key());
    // Refusing an unknown name keeps a misspelt member from silently leaving the build's value in
    // force.
    if (reader == readers().end()) return refuse(error, "unknown setting \"" + it.key().toStdString() + "\"");
    if (!reader->second(it.value(), settings)) {
      return refuse(error, "the setting \"" + it.key().toStdString() + "\" has the wrong type");
    }
  }
  return settings;
}

// Adds only the reading; a file that opens but is empty fails later, in the parser, with the
// parser's reason.
std::optional<AppSettings> readTestSettings(const std::string& path, std::string* error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return refuse(error, "cannot read " + path);
  return parseTestSettings(file.readAll().toStdString(), error);
}

std::string testSettingsText(const AppSettings& settings) {
  // The timings are written as plain counts in the units their names state, so 15000 ms is written
  // as 15000 and passes the whole-number check in span().
  QJsonObject object{
      {"server", QString::fromStdString(settings.server)},
      {"downloadPrefix", QString::fromStdString(settings.downloadPrefix)},
      {"caFile", QString::fromStdString(settings.caFile)},
      {"accountHost", QString::fromStdString(settings.accountHost)},
      {"supportAddress", QString::fromStdString(settings.supportAddress)},
      {"bundleId", QString::fromStdString(settings.bundleId)},
      {"platform", QString::fromStdString(settings.platform)},
      {"version", QString::fromStdString(settings.version)},
      {"teamID", QString::fromStdString(settings.teamID)},
      {"supportFolder", QString::fromStdString(settings.supportFolder)},
      {"tempBase", QString::fromStdString(settings.tempBase)},
      {"configFolder", QString::fromStdString(settings.configFolder)},
      {"releaseKeys", keysJson(settings.releaseKeys)},
      {"bundleSignerKeys", keysJson(settings.bundleSignerKeys)},
      {"requestTimeoutMs", static_cast<double>(settings.requestTimeout.count())},
      {"refreshGapSeconds", static_cast<double>(settings.refreshGap.count())},
  };
  // An unset optional is left out altogether: null would be refused on reading, and "" would come
  // back as a value that is set.
  if (settings.sourceId) object.insert("sourceId", QString::fromStdString(*settings.sourceId));
  if (settings.computerName) object.insert("computerName", QString::fromStdString(*settings.computerName));
  return QJsonDocument(object).toJson(QJsonDocument::Indented).toStdString();
}
