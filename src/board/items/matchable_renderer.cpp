/*
 * Changes how a good's model looks: its materials, shadow, drawing order and clips.
 */
#include "board/items/matchable_renderer.h"

#include "engine/graphics/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene_object.h"

namespace shelfwise {

Vec3 MatchableRenderer::CenterPoint() const { return Object().Position() + centerPointOffset; }

Color MatchableRenderer::GetDarkenColorMultiply(bool isSpecular) const {
  return isSpecular ? _darkenSpecularColorMultiply : darkenColorMultiply;
}

void MatchableRenderer::ToggleColorless(bool colorless) {
  // Without a colourless material the model keeps its own.
  if (!colorless || !_colorlessMat) return;
  for (int slot = 0; slot < meshRenderer->MaterialCount(); ++slot) meshRenderer->SetMaterial(*_colorlessMat, slot);
}

// Also sets the shadow, so a caller that wants another shadow state must call ToggleShadow
// afterwards.
void MatchableRenderer::SetAirborne(bool airborne) {
  if (meshRenderer) meshRenderer->foreground = airborne;
  ToggleShadow(!airborne);
}

void MatchableRenderer::ToggleShadow(bool on) {
  if (contactShadow) contactShadow->SetActive(on);
}

void MatchableRenderer::ToggleShakeAnim(bool on) {
  // In an inactive hierarchy both starting and stopping are ignored.
  if (Object().ActiveInHierarchy()) Toggle(clips.shakeAnim, on);
}

// The player goes with `modelToScale`, which a shuffle can take from a key that is in its lock.
void MatchableRenderer::Play(const Clip* clip) {
  if (clipPlayer) clipPlayer->Play(clip);
}

void MatchableRenderer::Toggle(const Clip* clip, bool on) {
  // Starting goes through Play, which replaces nothing when the player is gone; stopping makes the
  // same test itself.
  if (on) return Play(clip);
  if (clipPlayer) clipPlayer->Stop(clip);
}

}  // namespace shelfwise
