/*
 * Gives the board its extra shelf: a use picks a body and a place from the current stage, sets the
 * shelf up, adds it and makes it grow into view. The task ends a second later, or with false at
 * once if the shelf was already given.
 */
#include "board/powerups/additional_shelf.h"

#include "board/look/board_extent.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene_object.h"
#include "engine/tween.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {
namespace {

// Outlasts the growth, which ends after 0.2 + 0.45 = 0.65 seconds.
constexpr float kWorkSeconds = 1;
/// The camera makes room first.
constexpr float kGrowDelay = 0.2F;
constexpr float kGrowSeconds = 0.45F;

ShelfData::ShelfType BodyInUse(const StageSetup& setup) {
  for (const Ref<Shelf>& shelf : setup.CreatedShelves()) {
    if (shelf->Type() != ShelfData::ShelfType::Single && !shelf->Data().HasConveyor()) return shelf->Type();
  }
  return ShelfData::ShelfType::Cabinet;
}

}  // namespace

Task<bool> AdditionalShelf::Use() {
  co_await PowerupBase::Use();
  if (used) {
    GiveBack();
    co_return false;
  }
  // Set before the wait below, so a use that comes during it is given back too.
  used = true;
  StageSetup& setup = *StageSetup::Instance();
  shelfData.type = BodyInUse(setup);
  shelfData.positionGrid = ExtraShelfPosition(setup);
  shelf->Setup(shelfData, false);
  setup.AddShelf(*shelf);
  Reveal();
  co_await GameSeconds(kWorkSeconds);
  co_return true;
}

void AdditionalShelf::Reveal() {
  SceneObject& body = shelf->Object();
  body.SetActive(true);
  // The tween starts late, and without this the shelf would stand at full size during the delay.
  body.SetLocalScale(Vec3(0));
  tween::Scale(body, 1.0F, kGrowSeconds).SetDelay(kGrowDelay).SetEase(Ease::OutBack);
  Object().SetPosition(shelf->ComboFxPos());
  appearEffect->Play();
  AudioManager::Instance().PlaySfx("add_shelf");
}

}  // namespace shelfwise
