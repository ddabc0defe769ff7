/*
 * Writes the prefix and the current number into one reused string and hands it to the text. Both
 * setters go through `Show`, which initializes first, so they also work before `Awake`.
 */
#include "widgets/numbers/number_display.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <utility>
#include "engine/interface/text.h"

namespace shelfwise {

void NumberDisplay::SetText(double value) {
  using Limits = std::numeric_limits<int>;
  // Clamping can't catch NaN, and casting a double outside the range of int is undefined, so both
  // are dealt with before the cast: 3.9 gives 3, 1e12 gives the largest int.
  const int whole = std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
  if (std::exchange(currentValue, whole) != whole) Show();
}

void NumberDisplay::SetPrefix(std::string value) {
  prefix = std::move(value);
  Show();
}

void NumberDisplay::Initialize() {
  if (std::exchange(isInit, true)) return;
  m_String.reserve(expectedStringLength);
  if (!m_Text) m_Text = Object().GetInChildren<Text>();
}

void NumberDisplay::Show() {
  Initialize();
  // `digits10` is one less than the longest int has, so 2 adds that digit and the sign:
  // -2147483648 takes 11 characters.
  std::array<char, std::numeric_limits<int>::digits10 + 2> digits;
  char* end = std::to_chars(digits.begin(), digits.end(), currentValue).ptr;
  m_String.assign(prefix).append(digits.data(), end);
  if (m_Text) m_Text->SetText(m_String);
}

}  // namespace shelfwise
