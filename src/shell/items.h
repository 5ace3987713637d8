// A block's items as values: recorded by one walk and replayed into another, so that a block
// read into a staging copy can be applied to the program's own blocks with the same walk.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "shell/block.h"

namespace shell {

using Item = std::variant<std::string, int16_t, float, double>;

class ItemRecorder : public BlockVisitor {
 public:
  explicit ItemRecorder(bool older = false) : older_(older) {}
  void Text(std::string& v) override { items.emplace_back(v); }
  void Int(int16_t& v, int, int) override { items.emplace_back(v); }
  void PrintFormInt(int16_t& v) override { items.emplace_back(v); }
  void Single(float& v) override { items.emplace_back(v); }
  void Double(double& v) override { items.emplace_back(v); }
  bool OlderDocument() const override { return older_; }
  std::vector<Item> items;

 private:
  bool older_;
};

class ItemReplayer : public BlockVisitor {
 public:
  ItemReplayer(const std::vector<Item>& items, bool older = false) : items_(items), older_(older) {}
  void Text(std::string& v) override { v = Next<std::string>(); }
  void Int(int16_t& v, int, int) override { v = Next<int16_t>(); }
  void PrintFormInt(int16_t& v) override { v = Next<int16_t>(); }
  void Single(float& v) override { v = Next<float>(); }
  void Double(double& v) override { v = Next<double>(); }
  bool OlderDocument() const override { return older_; }
  bool complete() const { return next_ == items_.size(); }

 private:
  template <class T>
  T Next() {
    if (next_ >= items_.size()) return T{};
    const T* v = std::get_if<T>(&items_[next_++]);
    return v ? *v : T{};
  }
  const std::vector<Item>& items_;
  std::size_t next_ = 0;
  bool older_;
};

}  // namespace shell
