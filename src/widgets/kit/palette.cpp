/*
 * Maps each tone to its three colours, and derives from them the outline for text on that tone and
 * the recoloured kit pictures. A change to the table therefore reaches all three.
 */
#include "widgets/kit/palette.h"

#include <array>

namespace shelfwise::ui {

ToneColors ColorsOf(Tone tone) {
  const auto colors = [](std::uint32_t top, std::uint32_t bottom, std::uint32_t lip) {
    return ToneColors{Color::Hex(top), Color::Hex(bottom), Color::Hex(lip)};
  };
  switch (tone) {
    case Tone::Green:
      return colors(0x8be84a, 0x3fb52c, 0x27801f);
    case Tone::Blue:
      return colors(0x5cc2ff, 0x2a86f0, 0x1b56ad);
    case Tone::Orange:
      return colors(0xffd04a, 0xff9a1f, 0xc2620c);
    case Tone::Violet:
      return colors(0xb58cff, 0x7c4fe6, 0x4f2fa6);
    case Tone::Red:
      return colors(0xff8a7a, 0xf0483e, 0xa82620);
    case Tone::Grey:
      break;
  }
  // Grey ends here, and so would a value outside the enum, so the function answers in every case.
  return colors(0xc9c4dc, 0x948dae, 0x625b80);
}

Color OutlineOn(Tone tone) {
  // The lip's own colour would not stand out from a button's lower half.
  constexpr Color kShade{0.82F, 0.8F, 0.86F};
  return ColorsOf(tone).lip * kShade;
}

shelfwise::Picture Toned(std::string_view path, Tone tone) {
  // The green entries double as the search colours, so they must match what the pictures are
  // painted with, or the swaps find nothing.
  const ToneColors from = ColorsOf(Tone::Green);
  const ToneColors to = ColorsOf(tone);
  const std::array<shelfwise::Picture::ColorSwap, 3> swaps{
      {{from.top, to.top}, {from.bottom, to.bottom}, {from.lip, to.lip}}};
  return shelfwise::Picture::Load(path).Recolored(swaps);
}

}  // namespace shelfwise::ui
