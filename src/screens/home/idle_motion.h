/// Small endless movements that keep the storefront alive. Each starts from where the piece has been placed.
#pragma once

#include "widgets/kit/placement.h"

namespace shelfwise::idle {

/// Rocks about its pivot, `degrees` to each side. `seconds` is one way.
void Sway(ui::Node piece, float degrees, float seconds);
/// Glides by `offset` and back.
void Drift(ui::Node piece, Vec2 offset, float seconds);
/// Fades in, sinks by `distance` and fades out, again and again.
void Fall(ui::Node piece, float distance, float seconds);
/// Squeezes a pair of eyes shut now and then.
void Blink(ui::Node eyes);
/// A little jump of an object of the world, after `delay` and then once in every `period`.
void Hop(SceneObject& object, float delay, float period);

}  // namespace shelfwise::idle
