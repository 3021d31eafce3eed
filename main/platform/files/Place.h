// The place a path names, for Qt's paths: the one form in which two places are compared (see
// facade/PlacePath.h: "." and ".." taken as text first, then every link resolved).
#pragma once

#include <QString>

QString PlaceOf(const QString& path);
