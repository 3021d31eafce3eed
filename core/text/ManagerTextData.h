// Constant data behind the text lookup: the shared English keys and one table per language.
// Each language's table lives in its own source file, ManagerText_<code>.cpp.
#pragma once

#include <cstddef>

#include "core/text/ManagerText.h"

namespace brindle::text {

inline constexpr std::size_t kManagerTextCount = 221;

// The English keys in table order.
extern const char* const kManagerTextKeys[];

// The 16 tables, in the order of ManagerLanguages().
extern const ManagerTextTable kManagerTextEn;
extern const ManagerTextTable kManagerTextDe;
extern const ManagerTextTable kManagerTextEs;
extern const ManagerTextTable kManagerTextFr;
extern const ManagerTextTable kManagerTextIt;
extern const ManagerTextTable kManagerTextId;
extern const ManagerTextTable kManagerTextNl;
extern const ManagerTextTable kManagerTextPl;
extern const ManagerTextTable kManagerTextPt;
extern const ManagerTextTable kManagerTextVi;
extern const ManagerTextTable kManagerTextTr;
extern const ManagerTextTable kManagerTextUk;
extern const ManagerTextTable kManagerTextJa;
extern const ManagerTextTable kManagerTextKo;
extern const ManagerTextTable kManagerTextZhHans;
extern const ManagerTextTable kManagerTextZhHant;

}  // namespace brindle::text
