/*
 * Pulls up to four sets to a single point at the magnet, then reports all the changed shelves in
 * one event. Each set's score runs in a task of its own, which Use starts but does not wait for.
 */
#include "board/powerups/powerup_magnet.h"

#include "board/events/game_event.h"
#include "board/events/game_score_event.h"
#include "board/items/matchable_item_base.h"
#include "board/shelves/shelf.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/scene_object.h"
#include "playerdata/inventory/items_id.h"
#include "services/haptics/vibration_wrapper.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {
namespace {

constexpr int kMostSets = 4;
constexpr float kWorkSeconds = 0.9F;
constexpr float kSetScoreDelay = 1.1F;

}  // namespace

std::string PowerupMagnet::GetId() const { return ItemsId::PU_Magnet; }

// Lists the goods of the best sets without pulling them. It asks for the sets afresh, as Use does,
// so the answer follows the board at the time of the call.
PowerupUtil::Items PowerupMagnet::GetAffectedItems() {
  PowerupUtil::Items items;
  for (const PowerupUtil::Items& set : PowerupUtil::GetBestSets(kMostSets)) {
    items.insert(items.end(), set.begin(), set.end());
  }
  return items;
}

Task<bool> PowerupMagnet::Use() {
  co_await PowerupBase::Use();
  MoveBeforeBoard();
  magnetRenderer->SetActive(true);
  electricEffect->Play();
  AudioManager::Instance().PlaySfx("nam_cham");
  VibrationWrapper::PlayPreset(HapticPreset::Warning);

  const Vec3 attraction = magnetRenderer->Position() + attractPosOffset;
  GameEvent move{.EventType = GameEvent::Type::MatchableDropped_Scored};
  std::vector<TaskHandle> pulls;
  for (const PowerupUtil::Items& set : PowerupUtil::GetBestSets(kMostSets)) {
    for (const Ref<MatchableItemBase>& item : set) {
      move.ChangedShelves.Add(item->Shelf());
      pulls.push_back(item->AttractByMagnet(attraction, TotalMagnetAnimDuration));
    }
    // The score comes 1.1 seconds after the pull begins, 0.2 after the fixed wait below ends. All
    // sets start in the same pass, so their scores fall due together.
    ScoreSetLater(attraction);
  }
  co_await GameSeconds(kWorkSeconds);
  // At a low frame rate the goods leave their slots late, and the rows behind would not come forward.
  const Task<> arrival = WhenAll(pulls);
  co_await arrival;

  GameEvent::Trigger(move);
  magnetRenderer->SetActive(false);
  electricEffect->Stop();
  disappearEffect->Play();
  co_return true;
}

Task<> PowerupMagnet::ScoreSetLater(Vec3 position) {
  co_await GameSeconds(kSetScoreDelay);
  GameScoreEvent::TriggerSetMatched(position);
}

}  // namespace shelfwise
