/// The pieces of the cards that local services put over the game. They are plain, so as not to pass for the game's own.
#pragma once

#include <string>
#include <string_view>

#include "engine/interface/button.h"
#include "engine/interface/image.h"
#include "engine/interface/text.h"

namespace shelfwise::plain {

// Above all that the game draws.
inline constexpr int kBannerSortOrder = 29000;
inline constexpr int kAdSortOrder = 29500;
inline constexpr int kCardSortOrder = 30000;

/// Of a card's content.
inline constexpr float kWidth = 840;
inline constexpr float kRowHeight = 130;
inline constexpr float kGap = 24;

inline constexpr Color kInk = Color::Hex(0x202124);
inline constexpr Color kAccent = Color::Hex(0x3867d6);

/// Makes `root` a canvas that takes every touch and key, and fills it with `ground`.
Image& CoverGame(SceneObject& root, int sortOrder, Color ground);
/// Dims the game behind a white card, and answers the card: a column that grows with what is added to it.
SceneObject& AddCard(SceneObject& root, std::string_view title);

/// A child of `canvas` over the part of the screen that no notch covers now.
SceneObject& AddSafeArea(SceneObject& canvas);
Image& AddRoundedBox(SceneObject& parent, std::string name, Color color, Vec2 size);
/// One line, which shrinks to fit.
Text& AddLabel(SceneObject& parent, std::string_view caption, float width = kWidth);
Text& AddParagraph(SceneObject& card, std::string_view text);
Button& AddButton(SceneObject& parent, std::string name, std::string_view caption, float width = kWidth);
/// The same in the accent colour.
Button& AddMainButton(SceneObject& parent, std::string name, std::string_view caption, float width = kWidth);

}  // namespace shelfwise::plain
