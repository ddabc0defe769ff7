/// The lock on a shelf: shows the keys it still needs, shakes at a wrong item, and falls away when opened.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/signal.h"

namespace shelfwise {

class ClipPlayer;
class MeshRenderer;
class Text;
struct Clip;

class ShelfLockDisplay : public Component {
 public:
  std::vector<Ref<ClipPlayer>> animators;
  /// One of each for every animator, at the same index; null for none.
  std::vector<const Clip*> unlockAnims;
  std::vector<const Clip*> shakeAnims;
  /// Faded out at the end.
  std::vector<Ref<MeshRenderer>> meshRenderers;
  /// Optional.
  Ref<Text> _lockAmountText;
  /// Optional: the count and the rewarded-unlock button, which go as soon as the lock opens.
  Ref<SceneObject> controls;
  float unlockAnimDuration = 1;
  float fadeDuration = 0.35F;
  /// The last key has gone in.
  Signal<> onUnlocked;

  /// Also how long a used key stays.
  float UnlockAnimDuration() const { return unlockAnimDuration; }
  void SetLockAmount(int amount);
  void PlayShakeAnim() { Play(shakeAnims); }
  void PlayUnlockAnim() { Play(unlockAnims); }
  /// Opens the lock and, in the end, deactivates its object.
  void Unlock();

 private:
  void Play(const std::vector<const Clip*>& clips);
  Task<> FallAway();
  void FadeOut(MeshRenderer& renderer) const;
};

}  // namespace shelfwise
