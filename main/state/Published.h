// Declares one published property of ManagerState: a getter, a setter that stores the value and
// announces the assignment (equal values too), and the member that holds it. Write an initial value
// after the macro when the property has one: TW_PUBLISHED(bool, busy, setBusy){false};
#pragma once

#include <utility>

#define TW_PUBLISHED(Type, name, setter)     \
 public:                                     \
  const Type& name() const { return name##_; } \
  void setter(Type value) {                  \
    name##_ = std::move(value);              \
    announce(#name);                         \
  }                                          \
                                             \
 private:                                    \
  Type name##_
