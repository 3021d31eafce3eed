// The button that installs into, or updates, several Illustrators at once.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class TWBulkButton {
 public:
  TWBulkButton(std::int32_t kind, std::string label, std::vector<std::int32_t> rows)
      : kind_(kind), label_(std::move(label)), rows_(std::move(rows)) {}

  std::int32_t kind() const { return kind_; }  // 0 no button, 1 install in all, 2 update all
  const std::string& label() const { return label_; }
  const std::vector<std::int32_t>& rows() const { return rows_; }  // positions in the rows given

 private:
  std::int32_t kind_;
  std::string label_;
  std::vector<std::int32_t> rows_;
};
