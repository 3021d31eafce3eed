// Українська: texts in key order, one per key of ManagerTextKeys.cpp.
#include "core/text/ManagerTextData.h"

namespace brindle::text {

// Until its translations land, this table shows the English keys.
extern const ManagerTextTable kManagerTextUk = {
    "uk",
    "Українська",
    {"січ.", "лют.", "бер.", "квіт.", "трав.", "черв.",
     "лип.", "серп.", "вер.", "жовт.", "лист.", "груд."},
    kManagerTextKeys,
    kManagerTextKeys,
    kNoPluralEntries,
};

}  // namespace brindle::text
