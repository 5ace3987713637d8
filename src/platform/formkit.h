// The state a window kit keeps with the forms it declares (Form::kit), read back by the kit's
// show steps.
#pragma once

#include <any>
#include <stdexcept>

#include "platform/form.h"

namespace platform {

// The kit state of type T that the kit's declaration left with the form; a form declared by
// another kit (or by none) is a fault of the program.
template <class T>
const T& KitOf(const Form& f) {
  if (const T* k = std::any_cast<T>(&f.kit)) return *k;
  throw std::logic_error("window " + f.name() + " was not declared by this window kit");
}

}  // namespace platform
