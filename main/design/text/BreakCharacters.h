// The invisible characters that steer where a line may end.
#pragma once

#include <QChar>

// A space no line ends at.
inline constexpr QChar kNoBreakSpace(0x00A0);
// Held between two characters so that no line ends between them; draws as nothing.
inline constexpr QChar kWordJoiner(0x2060);
// A place a line may end at that draws as nothing (zero width space).
inline constexpr QChar kBreakOpportunity(0x200B);
