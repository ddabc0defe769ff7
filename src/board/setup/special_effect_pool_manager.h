/// Shows the board's effects, which come from the object pool and return to it by themselves.
#pragma once

#include "engine/ref.h"
#include "engine/template.h"

namespace shelfwise {

class ComboEffect;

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
  /// A word still showing at that spot gives way to the new one, so that sets scored together, as a magnet's are,
  /// show one word rather than a pile of them.
  void SpawnComboFx(int comboCount, Vec3 position);

 protected:
  void Awake() override;

 private:
  Ref<ComboEffect> _lastCombo;
  Vec3 _lastComboPosition{0};
};

}  // namespace shelfwise
