/*
 * Runs the shuffle as one task: it waits for goods that are leaving, lifts the two front rows into
 * an icon, waits for rows that are clearing and has the shelves rebuilt from a new deal. The drop
 * event goes out last, so that its listeners meet the finished board. `LiftOff` merely starts the
 * jumps, so `Use` has to wait for them to land.
 */
#include "board/powerups/shuffle/rearrange_stage.h"

#include <algorithm>

#include "board/controller/game_sort_manager.h"
#include "board/events/game_event.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/shuffle/shelf_shuffler.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"
#include "engine/clock.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene_object.h"
#include "services/haptics/vibration_wrapper.h"
#include "toolkit/animation/simple_anim_object.h"

namespace shelfwise {
namespace {

constexpr int kRowsLifted = 2;
constexpr double kSecondsBetweenJumps = 0.008;
constexpr Vec3 kBehindIcon{0, 0, 1};

// Returns a list of its own, so the lift can wait between goods without walking rows that may
// change meanwhile.
std::vector<Ref<MatchableItemBase>> ItemsToLift(const StageSetup& setup) {
  std::vector<Ref<MatchableItemBase>> items;
  for (const Ref<Shelf>& shelf : setup.CreatedShelves()) {
    for (const auto& row : shelf->Rows()) {
      if (row->Id < kRowsLifted) items.insert(items.end(), row->Items().begin(), row->Items().end());
    }
  }
  std::erase(items, nullptr);
  return items;
}

/// Pulled or cleared, but not scored yet.
bool IsAnyGoodLeaving(const StageSetup& setup) {
  const auto isLeaving = [](const Ref<MatchableItemBase>& item) { return item && item->IsLeaving(); };
  return std::ranges::any_of(setup.ItemsGroupedById(), [&isLeaving](const ItemsGroupedById::Group& group) {
    // Keys are left out, so a leaving key does not hold up the shuffle.
    return !GameConst::IsKeyItem(group.id) && std::ranges::any_of(group.items, isLeaving);
  });
}

bool IsAnyRowClearing(const StageSetup& setup) {
  return std::ranges::any_of(setup.CreatedShelves(), [](const Ref<Shelf>& shelf) { return shelf->IsCheckingMatch(); });
}

}  // namespace

Task<bool> RearrangeStage::Use() {
  co_await PowerupBase::Use();
  // Lives until the coroutine ends, and so spans all the waits and the event.
  const ScopedAction token = GameSortManager::CreatePowerupActionThread();
  const Ref<StageSetup> setup = StageSetup::Instance();
  while (IsAnyGoodLeaving(*setup)) co_await NextFrame();
  MoveBeforeBoard();
  _appearEffect->Play();
  _icon->Object().SetActive(true);
  _icon->Show();

  co_await LiftOff();
  // The last good has only just started, so a whole jump must pass before the icon hides.
  co_await GameSeconds(ItemJumpAnimDuration);
  _icon->Hide({this, [this] { _icon->Object().SetActive(false); }});
  co_await GameSeconds(_icon->TimeDuration());

  // A set that is being cleared has left its slots but not scored yet: it would be lost with the old shelves.
  while (IsAnyRowClearing(*setup)) co_await NextFrame();
  const StageData dealt = ShelfShuffler::RandomMatchableItem(setup->CreatedShelves());
  VibrationWrapper::PlayPreset(HapticPreset::Success);
  const Task<> rebuilding = setup->RemakeShelf(dealt, Object().ToWorld(fxPosition));
  co_await rebuilding;

  GameEvent move{.EventType = GameEvent::Type::MatchableDropped};
  // Assigned after the rebuilding, so that the event names the shelves that stand now.
  move.ChangedShelves.Assign(setup->CreatedShelves());
  GameEvent::Trigger(move);
  co_return true;
}

Task<> RearrangeStage::LiftOff() {
  const Vec3 target = _icon->Object().Position() + kBehindIcon;
  const std::vector<Ref<MatchableItemBase>> items = ItemsToLift(*StageSetup::Instance());
  double startTime = Clock::GameTime();
  for (const Ref<MatchableItemBase>& item : items) {
    // Several start in one frame, as the gap is shorter than a frame.
    while (Clock::GameTime() < startTime) co_await NextFrame();
    // Asked again although nulls were erased, since a good can be cleared during the waits.
    if (item && !item->IsLeaving()) item->FlyToShuffle(target, ItemJumpAnimDuration);
    // Due times add up from the start, not from the current frame, so late frames do not pile up:
    // the good at index 50 is due after 50 * 0.008 = 0.4 seconds.
    startTime += kSecondsBetweenJumps;
  }
}

}  // namespace shelfwise
