#pragma once

#include <QHashFunctions>

// Tone of a note shown to the user; the views pick its colour. Ordered as declared, equal by case.
enum class NoteTone { good, bad, warn, info };

inline size_t qHash(NoteTone tone, size_t seed = 0) noexcept { return ::qHash(static_cast<int>(tone), seed); }
