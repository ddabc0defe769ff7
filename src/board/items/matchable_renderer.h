/// The model of a good, and its clips.
#pragma once

#include "engine/color.h"
#include "engine/component.h"
#include "engine/math.h"

namespace shelfwise {

class ClipPlayer;
class MeshRenderer;
struct Clip;
struct Material;

class MatchableRenderer : public Component {
 public:
  /// A clip that is null is not played.
  struct Clips {
    const Clip* shakeAnim = nullptr;
    const Clip* matchAnim = nullptr;
    const Clip* hintAnim = nullptr;
    const Clip* jumpAnim = nullptr;
    const Clip* cloneSwapAnimStart = nullptr;
    const Clip* cloneSwapAnimEnd = nullptr;
    const Clip* _dropAnim = nullptr;
  };

  /// Grows when the good appears, and goes into the lock when it is a key.
  Ref<SceneObject> modelToScale;
  Ref<ClipPlayer> clipPlayer;
  Ref<MeshRenderer> meshRenderer;
  /// Optional; shown only while the good stands on a shelf.
  Ref<SceneObject> contactShadow;
  Clips clips;
  const Material* _colorlessMat = nullptr;
  Vec3 centerPointOffset{0, 0.3F, 0};
  /// The part of the jump clip before the good leaves the shelf.
  float _jumpAnimWindUpDuration = 0.3F;
  Color darkenColorMultiply{0.5F, 0.5F, 0.5F, 1};
  Color _darkenSpecularColorMultiply{0.5F, 0.5F, 0.5F, 1};

  Vec3 CenterPoint() const;
  Color GetDarkenColorMultiply(bool isSpecular) const;
  /// There is no way back: false does nothing.
  void ToggleColorless(bool colorless);
  /// Off the shelf a good has no shadow and is drawn in front of everything.
  void SetAirborne(bool airborne);
  void ToggleShadow(bool on);

  void PlayMatchAnim() { Play(clips.matchAnim); }
  void PlayJumpAnim() { Play(clips.jumpAnim); }
  void PlaySwapAnim() { Play(clips.cloneSwapAnimStart); }
  void PlaySwapEndAnim() { Play(clips.cloneSwapAnimEnd); }
  void PlayDropAnim() { Play(clips._dropAnim); }
  void ToggleHintAnim(bool on) { Toggle(clips.hintAnim, on); }
  void ToggleShakeAnim(bool on);

 private:
  void Play(const Clip* clip);
  void Toggle(const Clip* clip, bool on);
};

}  // namespace shelfwise
