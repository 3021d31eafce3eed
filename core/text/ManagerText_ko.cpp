// 한국어: texts in key order, one per key of ManagerTextKeys.cpp.
#include "core/text/ManagerTextData.h"

namespace brindle::text {

// Until its translations land, this table shows the English keys.
extern const ManagerTextTable kManagerTextKo = {
    "ko",
    "한국어",
    {"1월", "2월", "3월", "4월", "5월", "6월", "7월", "8월", "9월", "10월", "11월", "12월"},
    kManagerTextKeys,
    kManagerTextKeys,
    kNoPluralEntries,
};

}  // namespace brindle::text
