/*
 * Plays the lock's shake and unlock clips and runs its removal as a timed routine. `Unlock` hides
 * the controls, starts the clips and raises `onUnlocked` at once; sound, fade and deactivation
 * follow later in game time.
 */
#include "board/blockers/shelf_lock_display.h"

#include "engine/graphics/clip_player.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/interface/text.h"
#include "engine/tween.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

namespace {

constexpr float kUnlockSoundDelay = 0.5F;
/// From the start of the fade.
constexpr float kDeactivateDelay = 0.5F;

}  // namespace

void ShelfLockDisplay::SetLockAmount(int amount) {
  if (_lockAmountText) _lockAmountText->SetText(std::to_string(amount));
}

void ShelfLockDisplay::Play(const std::vector<const Clip*>& clips) {
  // Stops at the shorter list, so an animator without an entry is left alone.
  for (std::size_t i = 0; i < animators.size() && i < clips.size(); ++i) animators[i]->Play(clips[i]);
}

void ShelfLockDisplay::Unlock() {
  if (controls) controls->SetActive(false);
  PlayUnlockAnim();
  onUnlocked.Raise();
  StartRoutine(FallAway());
}

// With the default duration of 1 second, the sound comes at 0.5, the fade starts at 1 and the
// object goes at 1.5. A `fadeDuration` above `kDeactivateDelay` would be cut off.
Task<> ShelfLockDisplay::FallAway() {
  co_await GameSeconds(kUnlockSoundDelay);
  AudioManager::Instance().PlaySfx("mo_khoa_tu");
  co_await GameSeconds(unlockAnimDuration - kUnlockSoundDelay);
  for (const Ref<MeshRenderer>& renderer : meshRenderers) FadeOut(*renderer);
  co_await GameSeconds(kDeactivateDelay);
  Object().SetActive(false);
}

void ShelfLockDisplay::FadeOut(MeshRenderer& renderer) const {
  for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
    // The tween calls this after `FadeOut` has returned, so `slot` is captured by value.
    const auto setAlpha = [&renderer, slot](float alpha) {
      Material material = renderer.GetMaterial(slot);
      material.transparent = true;
      material.color.a = alpha;
      renderer.SetMaterial(std::move(material), slot);
    };
    tween::Value(renderer, renderer.GetMaterial(slot).color.a, 0.0F, fadeDuration, setAlpha);
  }
}

}  // namespace shelfwise
