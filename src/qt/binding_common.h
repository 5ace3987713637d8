// What the files of the form binding share among themselves (not for use outside them).
#pragma once

#include <QString>
#include <string>

#include "qt/form_binding.h"

namespace qtui {

using platform::Control;
using platform::ControlKind;
using platform::Form;
using platform::Prop;

inline QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets a value for the span of a scope and puts the old one back.
class Flag {
 public:
  explicit Flag(bool& f) : f_(f), old_(f) { f_ = true; }
  ~Flag() { f_ = old_; }

 private:
  bool& f_;
  bool old_;
};

template <class F>
void FormBinding::Write(F f) {
  Flag w(writing_);
  f();
}

}  // namespace qtui
