/// Readers of the values that materials, clips and particle recipes share. They throw on a malformed value.
#pragma once

#include "engine/color.h"
#include "engine/json.h"
#include "engine/math.h"

namespace shelfwise {

/// "#rrggbb", "#rrggbbaa" or an array of three or four channels.
Color ColorFromJson(const Json& value);

/// The member `key`, an array of two numbers or one number for both; `fallback` when it is absent.
Vec2 PairFromJson(const Json& object, const char* key, Vec2 fallback);

}  // namespace shelfwise
