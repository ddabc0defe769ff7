/// The letter keys with which a tester pokes the advertising code.
#pragma once

#include <cctype>

#include "engine/input.h"

namespace shelfwise {

/// Whether the capital `letter` was typed in this frame, in either case.
inline bool TestKeyDown(char letter) {
  for (const unsigned char typed : Input::TypedText()) {
    if (std::toupper(typed) == letter) return true;
  }
  return false;
}

}  // namespace shelfwise
