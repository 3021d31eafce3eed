// Nederlands: texts in key order, one per key of ManagerTextKeys.cpp.
#include "core/text/ManagerTextData.h"

namespace brindle::text {

// Until its translations land, this table shows the English keys.
extern const ManagerTextTable kManagerTextNl = {
    "nl",
    "Nederlands",
    {"jan", "feb", "mrt", "apr", "mei", "jun", "jul", "aug", "sep", "okt", "nov", "dec"},
    kManagerTextKeys,
    kManagerTextKeys,
    kNoPluralEntries,
};

}  // namespace brindle::text
