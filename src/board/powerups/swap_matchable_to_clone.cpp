/*
 * Changes goods into copies of a template good. `Use` picks the template and the sets and can
 * still give the powerup back, then `Transform` does the visible work by itself. The template's
 * own id is left out of the sets, so its goods are not swapped for themselves. `Transform` sends
 * the drop event last, when every swap has ended.
 */
#include "board/powerups/swap_matchable_to_clone.h"

#include <optional>

#include "board/controller/game_sort_manager.h"
#include "board/events/game_event.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/powerup_util.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "engine/log.h"
#include "services/haptics/vibration_wrapper.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {
namespace {

constexpr int kMostSets = 3;

/// Of the leftmost front good on the last shelf that has one.
std::optional<std::string> FindTemplateId() {
  std::optional<std::string> id;
  for (const Ref<Shelf>& shelf : StageSetup::Instance()->CreatedShelves()) {
    const PowerupUtil::Items goods = PowerupUtil::FrontRowGoods(*shelf);
    if (!goods.empty()) id = goods.front()->GetId();
  }
  return id;
}

}  // namespace

Task<bool> SwapMatchableToClone::Use() {
  co_await PowerupBase::Use();
  const std::optional<std::string> templateId = FindTemplateId();
  if (!templateId) {
    Log::Error("Failed to find item to duplicate");
    GiveBack();
    co_return false;
  }
  std::vector<PowerupUtil::Items> sets = PowerupUtil::GetBestSets(kMostSets, *templateId);
  if (sets.empty()) {
    Refuse("Already transformed everything.");
    co_return false;
  }
  // Not awaited, so `Use` reports success while the swaps run. The id and the sets go in by value,
  // as the locals here are gone before the work ends.
  Transform(*templateId, std::move(sets));
  co_return true;
}

Task<> SwapMatchableToClone::Transform(std::string templateId, std::vector<PowerupUtil::Items> sets) {
  const ScopedAction token = GameSortManager::CreatePowerupActionThread();
  GameEvent move{.EventType = GameEvent::Type::MatchableDropped};
  std::vector<TaskHandle> swaps;
  for (const PowerupUtil::Items& set : sets) {
    for (const Ref<MatchableItemBase>& item : set) {
      // Gathered while the sets are walked, for the event at the end.
      move.ChangedShelves.Add(item->Shelf());
      swaps.push_back(item->SwapItem(templateId));
    }
  }
  // 0.2 + 0.5 = 0.7 seconds pass before the sound and 0.3 after it, 1 in all.
  constexpr float kUntilNewModels = AnimDuration_1 + AnimDuration_2;
  co_await GameSeconds(kUntilNewModels);
  AudioManager::Instance().PlaySfx("doi_model");
  VibrationWrapper::PlayPreset(HapticPreset::Success);
  co_await GameSeconds(TotalSwapAnimDuration - kUntilNewModels);
  // The swaps can end a few frames later, and only then are the goods filed under their new id.
  const Task<> regrouped = WhenAll(swaps);
  co_await regrouped;
  GameEvent::Trigger(move);
}

}  // namespace shelfwise
