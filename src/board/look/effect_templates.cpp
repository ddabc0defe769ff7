/*
 * Fills the effect manager's templates, each a name with a function that builds the effect's
 * object. Every effect is a particle burst with a component that returns the object to the pool
 * after a fixed time; the two combo effects also carry a word of praise.
 */
#include "board/look/effect_templates.h"

#include <initializer_list>

#include "board/look/model_parts.h"
#include "board/score/combo_effect.h"
#include "board/setup/special_effect_pool_manager.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/object_pool.h"
#include "engine/scene_object.h"

namespace shelfwise {
namespace {

/// Longer than any effect's particles or word last.
constexpr float kEffectSeconds = 1.6F;
constexpr Vec2 kPraiseSize{1.75F, 0.583F};
constexpr float kBigPraiseScale = 1.08F;

class ReturnToPool : public Component {
 protected:
  // Starting on enable, not once at creation, gives an object that is taken from the pool again a
  // new countdown.
  void OnEnable() override { StartRoutine(ReturnWhenOver()); }

 private:
  Task<> ReturnWhenOver() {
    co_await GameSeconds(kEffectSeconds);
    ObjectPool::Despawn(Object());
  }
};

void BuildBurst(SceneObject& object, std::string_view recipePath) {
  AddParticles(object, recipePath).playOnEnable = true;
  object.Add<ReturnToPool>();
}

void AddPraise(SceneObject& object, std::initializer_list<std::string_view> words, float scale) {
  auto& effect = object.Add<ComboEffect>();
  effect.textPivot = &object.AddChild("Word");
  // The renderer starts with an empty picture; the words to show go into `textSprites`. At the big
  // scale of 1.08 the size is about 1.89 by 0.63.
  effect.textSpriteRenderer = &effect.textPivot->Add<SpriteRenderer>(Picture(), kPraiseSize * scale);
  effect.textSpriteRenderer->sortingOrder = board_order::kPraise;
  effect.textSpriteRenderer->foreground = true;  // Over the counts of locks and webs.
  for (const std::string_view word : words) effect.textSprites.push_back(Picture::Load(word));
}

void BuildCombo(SceneObject& object) {
  BuildBurst(object, "Effects/combo");
  AddPraise(object, {"Effects/Words/nice", "Effects/Words/great", "Effects/Words/sweet", "Effects/Words/super"}, 1);
}

void BuildBigCombo(SceneObject& object) {
  BuildBurst(object, "Effects/combo_big");
  AddPraise(object, {"Effects/Words/amazing", "Effects/Words/wow"}, kBigPraiseScale);
}

Template Burst(const std::string& recipePath) {
  // The path is captured by value because the template is kept after this call, when a reference
  // to the argument could dangle.
  return {recipePath, [recipePath](SceneObject& object) { BuildBurst(object, recipePath); }};
}

}  // namespace

void DressEffects(SpecialEffectPoolManager& effects) {
  effects.matchFx = Burst("Effects/match");
  effects.swapFx = Burst("Effects/swap");
  effects.shuffleFx = Burst("Effects/shuffle");
  effects.comboFx = {"ComboFx", BuildCombo};
  effects.comboBigFx = {"ComboBigFx", BuildBigCombo};
}

}  // namespace shelfwise
