// Tiếng Việt: texts in key order, one per key of ManagerTextKeys.cpp.
#include "core/text/ManagerTextData.h"

namespace brindle::text {

// Until its translations land, this table shows the English keys.
extern const ManagerTextTable kManagerTextVi = {
    "vi",
    "Tiếng Việt",
    {"thg 1", "thg 2", "thg 3", "thg 4", "thg 5", "thg 6",
     "thg 7", "thg 8", "thg 9", "thg 10", "thg 11", "thg 12"},
    kManagerTextKeys,
    kManagerTextKeys,
    kNoPluralEntries,
};

}  // namespace brindle::text
