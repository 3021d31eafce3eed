// Declares one published property of ManagerState: a getter, a setter that stores the value and
// announces the assignment (equal values too), and the private member that holds it, with the
// initial value when one is given: TW_PUBLISHED(bool, busy, setBusy, false);
//
// Properties are declared among the public members, and the macro ends there: what follows it is
// public as before, never private by surprise.
#pragma once

#include <utility>

#define TW_PUBLISHED(Type, name, setter, ...)  \
 private:                                      \
  Type name##_{__VA_ARGS__};                   \
                                               \
 public:                                       \
  const Type& name() const { return name##_; } \
  void setter(Type value) {                    \
    name##_ = std::move(value);                \
    announce(#name);                           \
  }                                            \
  static_assert(true, "")
