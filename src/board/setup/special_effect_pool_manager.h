/// Shows the board's effects, which come from the object pool and return to it by themselves.
#pragma once

#include "engine/template.h"

namespace shelfwise {

/// An empty template shows nothing.
class SpecialEffectPoolManager : public Component {
 public:
  Template matchFx;
  /// These two have a `ComboEffect`.
  Template comboFx;
  Template comboBigFx;
  Template swapFx;
  Template shuffleFx;

  /// The first of those that exist, or null.
  static SpecialEffectPoolManager* Instance();
  /// Every tenth step of a combo.
  static bool IsBigCombo(int comboCount);

  SceneObject* SpawnFx(const Template& effect, Vec3 position);
  void SpawnMatchEffect(Vec3 position) { SpawnFx(matchFx, position); }
  void SpawnSwapEffect(Vec3 position) { SpawnFx(swapFx, position); }
  void SpawnShuffleEffect(Vec3 position) { SpawnFx(shuffleFx, position); }
  void SpawnComboFx(int comboCount, Vec3 position);

 protected:
  void Awake() override;
};

}  // namespace shelfwise
