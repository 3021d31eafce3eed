// Writing Info.plist files for test trees.
#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace trees {

// Keys in order; a QString value becomes a text, an integer an integer, a bool a flag.
using PlistEntries = std::vector<std::pair<QString, QVariant>>;

enum class PlistForm { xml, binary, xmlWithByteOrderMark };

// Writes a dictionary, making the folders first. False when it could not be written.
bool WritePlist(const QString& path, const PlistEntries& entries, PlistForm form = PlistForm::xml);

}  // namespace trees
