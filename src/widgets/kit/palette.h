/// The colours of the interface.
#pragma once

#include <string_view>

#include "engine/color.h"
#include "engine/graphics/picture.h"

namespace shelfwise {

enum class Tone {
  Green,   ///< The one main action.
  Blue,    ///< Other actions.
  Orange,  ///< Titles and coins.
  Violet,  ///< Frames and powerups.
  Red,     ///< Loss and badges.
  Grey,    ///< What is locked, spent or off.
};

namespace ui {

inline constexpr Color kInk = Color::Hex(0x2b2450);
inline constexpr Color kSoftInk = Color::Hex(0x7466a8);
inline constexpr Color kCream = Color::Hex(0xfff8ec);
inline constexpr Color kGold = Color::Hex(0xffd84f);

struct ToneColors {
  Color top;
  Color bottom;
  Color lip;
};

ToneColors ColorsOf(Tone tone);
/// The outline of a white text that stands on the tone.
Color OutlineOn(Tone tone);

/// A picture that is drawn in the green tone ("Kit/button", "Kit/tile", "Kit/ribbon"), in another.
shelfwise::Picture Toned(std::string_view path, Tone tone);

}  // namespace ui
}  // namespace shelfwise
