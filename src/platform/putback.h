// A put-back on failure: a step that changes a record before it knows it will succeed names
// how to put the record back, and says when it has succeeded (Commit). Every other way out of
// the scope, a failure let out above all, puts the record back. A put-back asks for nothing
// that can fail: it moves, swaps or assigns what it kept.
#pragma once

#include <type_traits>
#include <utility>

namespace platform {

template <class Back>
class PutBack {
  static_assert(std::is_invocable_v<Back&>);

 public:
  explicit PutBack(Back back) noexcept(std::is_nothrow_move_constructible_v<Back>)
      : back_(std::move(back)) {}
  PutBack(const PutBack&) = delete;
  PutBack& operator=(const PutBack&) = delete;
  ~PutBack() {
    if (armed_) back_();
  }
  // The step succeeded: what it changed stands.
  void Commit() noexcept { armed_ = false; }

 private:
  Back back_;
  bool armed_ = true;
};

}  // namespace platform
