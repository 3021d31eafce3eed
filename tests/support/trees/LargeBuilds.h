// Builds the size of real ones, for benchmarks: a signed plug-in bundle padded with files of
// random bytes, zipped without compression.
#pragma once

#include <QString>

#include <cstdint>
#include <string>

#include "support/trees/PluginBundles.h"

namespace trees {

// The archive's bytes: a signed bundle "Tarnwick.aip" whose label is `label`, padded with `files`
// files adding up to `bytes` in folders of 100, the random bytes drawn from `seed`. The bundle is
// made under `scratch` and removed again. Empty when anything failed.
std::string LargeBuild(const QString& scratch, const QString& label, std::int64_t bytes, int files,
                       const BundleKey& key, std::uint32_t seed = 42);

}  // namespace trees
