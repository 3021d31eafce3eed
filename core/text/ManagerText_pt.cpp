// Português: texts in key order, one per key of ManagerTextKeys.cpp.
#include "core/text/ManagerTextData.h"

namespace brindle::text {

// Until its translations land, this table shows the English keys.
extern const ManagerTextTable kManagerTextPt = {
    "pt",
    "Português",
    {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.",
     "jul.", "ago.", "set.", "out.", "nov.", "dez."},
    kManagerTextKeys,
    kManagerTextKeys,
    kNoPluralEntries,
};

}  // namespace brindle::text
