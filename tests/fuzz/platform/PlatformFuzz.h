// Pieces the application-layer fuzz targets share: a private scratch folder for the files a
// reader wants by path.
#pragma once

#include <QString>

#include <string>

namespace fuzzing {

// A folder made once per process under the temporary folder, removed at exit.
const QString& ScratchFolder();
// Writes the bytes to a file in the scratch folder (replacing it) and gives its path.
QString ScratchFile(const std::string& name, const std::string& bytes);

}  // namespace fuzzing
