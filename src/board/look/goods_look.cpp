/*
 * Equips a goods model with what is the same for all goods: animation clips, materials and tint
 * for its special states, and a shadow on the floor below it.
 */
#include "board/look/goods_look.h"

#include "board/items/matchable_renderer.h"
#include "board/look/model_parts.h"
#include "engine/graphics/clip.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/scene_object.h"

namespace shelfwise {
namespace {

constexpr Vec2 kShadowSize{0.62F, 0.58F};
/// Just off the floor, and away from the light.
constexpr Vec3 kShadowPlace{0.03F, 0.006F, 0};
/// Dark enough not to be mistaken for the front row, and light enough to be told.
constexpr Color kBackRowLight{0.5F, 0.48F, 0.56F, 1};

}  // namespace

void DressGoodsModel(MatchableRenderer& model) {
  // Assigns the whole set at once, replacing any clips set before. Designated initializers must
  // keep the order in which the struct declares its members.
  model.clips = {.shakeAnim = Resources::Load<Clip>("Clips/shake"),
                 .matchAnim = Resources::Load<Clip>("Clips/match"),
                 .hintAnim = Resources::Load<Clip>("Clips/hint"),
                 .jumpAnim = Resources::Load<Clip>("Clips/jump"),
                 .cloneSwapAnimStart = Resources::Load<Clip>("Clips/swap_start"),
                 .cloneSwapAnimEnd = Resources::Load<Clip>("Clips/swap_end"),
                 ._dropAnim = Resources::Load<Clip>("Clips/drop")};
  model._colorlessMat = Resources::Load<Material>("Board/colorless");
  model.darkenColorMultiply = kBackRowLight;

  // `modelToScale` must be set before this call. As its child, the shadow follows the model's
  // scale.
  SceneObject& shadow = AddPivot(*model.modelToScale, "ContactShadow", kShadowPlace);
  // Lays the upright sprite flat, so the 0.58 of its height runs in depth.
  shadow.SetLocalEuler({90, 0, 0});
  shadow.Add<SpriteRenderer>(Picture::Load("Board/contact_shadow"), kShadowSize).sortingOrder =
      board_order::kContactShadow;
  model.contactShadow = &shadow;
}

}  // namespace shelfwise
