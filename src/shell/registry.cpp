/*
 * Keeps the registry rows and finds one by its type code through an index table, so a lookup needs
 * no search. The constructor checks each row against the fixed set of codes in TypeCodes and
 * throws std::logic_error for an unknown or repeated code.
 */
#include "shell/registry.h"

#include <algorithm>
#include <stdexcept>

namespace shell {

Registry::Registry(std::vector<TypeRow> rows, Hooks hooks)
    : rows_(std::move(rows)), hooks_(std::move(hooks)) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (!IsTypeCode(rows_[i].code))
      throw std::logic_error("registry row for unknown type " + std::to_string(rows_[i].code));
    for (std::size_t j = 0; j < i; ++j)
      if (rows_[j].code == rows_[i].code)
        throw std::logic_error("two registry rows for type " + std::to_string(rows_[i].code));
    // The cast is sound because IsTypeCode has already refused negative codes.
    const std::size_t code = static_cast<std::size_t>(rows_[i].code);
    // Gaps are filled with -1, meaning no row: a first row with code 8 gives nine elements, of
    // which only the last is set.
    if (rowOfCode_.size() <= code) rowOfCode_.resize(code + 1, -1);
    rowOfCode_[code] = static_cast<int16_t>(i);
  }
}

const TypeRow* Registry::Find(int code) const {
  if (code < 0 || static_cast<std::size_t>(code) >= rowOfCode_.size()) return nullptr;
  const int16_t i = rowOfCode_[static_cast<std::size_t>(code)];
  return i < 0 ? nullptr : &rows_[static_cast<std::size_t>(i)];
}

std::string CodeSketchName(int code) {
  // Pads to two digits: 8 gives "pic08", 24 gives "pic24", 151 gives "pic151".
  return (code < 10 ? "pic0" : "pic") + std::to_string(code);
}

const std::vector<int16_t>& TypeCodes() {
  static const std::vector<int16_t> codes = [] {
    std::vector<int16_t> c;
    auto range = [&](int a, int b) {
      for (int i = a; i <= b; ++i) c.push_back(static_cast<int16_t>(i));
    };
    range(1, 6);
    range(8, 24);
    range(31, 42);
    range(51, 62);
    range(71, 73);
    range(81, 87);
    range(91, 93);
    range(101, 103);
    range(151, 151);
    return c;
  }();
  return codes;
}

bool IsTypeCode(int code) {
  // One flag per code up to the largest in use.
  static const std::vector<bool> inUse = [] {
    std::vector<bool> v;
    for (int16_t c : TypeCodes()) {
      if (v.size() <= static_cast<std::size_t>(c)) v.resize(static_cast<std::size_t>(c) + 1, false);
      v[static_cast<std::size_t>(c)] = true;
    }
    return v;
  }();
  // The range tests come first and guard the index: 7 lies in a gap and reads false, 152 is past
  // the end.
  return code >= 0 && static_cast<std::size_t>(code) < inUse.size() &&
         inUse[static_cast<std::size_t>(code)];
}

}  // namespace shell
