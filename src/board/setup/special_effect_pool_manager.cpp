/*
 * Spawns pooled effects as children of its own object and remembers the last combo effect with its
 * position, so that the next one can replace its word.
 */
#include "board/setup/special_effect_pool_manager.h"

#include "board/score/combo_effect.h"
#include "engine/object_pool.h"
#include "engine/run_local.h"
#include "engine/scene_object.h"

namespace shelfwise {

namespace {

constexpr int kBigComboEvery = 10;

const RunLocal<Ref<SpecialEffectPoolManager>> instance;

}  // namespace

SpecialEffectPoolManager* SpecialEffectPoolManager::Instance() { return instance->Get(); }

// True for 10, 20, 30 and so on. The first test keeps out 0, which also divides evenly.
bool SpecialEffectPoolManager::IsBigCombo(int comboCount) { return comboCount > 1 && comboCount % kBigComboEvery == 0; }

void SpecialEffectPoolManager::Awake() {
  // A second manager destroys itself and leaves the first in place.
  if (Instance()) return Object().Destroy();
  *instance = this;
}

SceneObject* SpecialEffectPoolManager::SpawnFx(const Template& effect, Vec3 position) {
  return effect ? &ObjectPool::Spawn(effect, position, &Object()) : nullptr;
}

void SpecialEffectPoolManager::SpawnComboFx(int comboCount, Vec3 position) {
  // A pooled effect may already be inactive, and then there is no word to hide. The positions must
  // match exactly.
  if (_lastCombo && _lastCombo->Object().ActiveInHierarchy() && position == _lastComboPosition) {
    _lastCombo->HideWord();
  }
  const SceneObject* spawned = SpawnFx(IsBigCombo(comboCount) ? comboBigFx : comboFx, position);
  auto* effect = spawned ? spawned->Get<ComboEffect>() : nullptr;
  if (!effect) return;
  effect->Setup(comboCount);
  _lastCombo = effect;
  _lastComboPosition = position;
}

}  // namespace shelfwise
