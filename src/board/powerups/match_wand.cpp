/*
 * Gathers three goods of one kind in a line at the wand and reports them as a matched set. Use
 * picks the kind itself, while OnClick takes that of the tapped good; both check for a full set in
 * view and then run UseOnItem. That holds a powerup action from before the pull until the events
 * have been sent.
 */
#include "board/powerups/match_wand.h"

#include "board/controller/game_sort_manager.h"
#include "board/events/game_event.h"
#include "board/events/game_score_event.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/powerup_util.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "services/haptics/vibration_wrapper.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {
namespace {

constexpr float kWorkSeconds = 0.75F;
constexpr int kSetSize = GameConst::MATCHABLE_PER_SET;

// Goods of any row count as long as they are visible. Those already leaving are passed over, so a
// set on its way out is not taken twice. An unknown kind gives an empty list, which callers treat
// as too few.
PowerupUtil::Items VisibleGoodsLike(const MatchableItemBase& model) {
  PowerupUtil::Items visible;
  const PowerupUtil::Items* group = StageSetup::Instance()->ItemsGroupedById().Find(model.GetId());
  if (!group) return visible;
  for (const Ref<MatchableItemBase>& item : *group) {
    if (item && item->IsVisible() && !item->IsLeaving()) visible.push_back(item);
  }
  return visible;
}

}  // namespace

MatchableItemBase* MatchWand::FindItemWhoseSetIsVisible() {
  for (const Ref<Shelf>& shelf : StageSetup::Instance()->CreatedShelves()) {
    for (const Ref<MatchableItemBase>& item : PowerupUtil::FrontRowGoods(*shelf)) {
      if (VisibleGoodsLike(*item).size() >= kSetSize) return item.Get();
    }
  }
  return nullptr;
}

Task<bool> MatchWand::Use() {
  co_await PowerupBase::Use();
  const Ref<MatchableItemBase> target = FindItemWhoseSetIsVisible();
  if (!target) {
    Refuse("Magic wand can't be used right now.");
    co_return false;
  }
  const Task<> work = UseOnItem(target);
  co_await work;
  co_return true;
}

Task<> MatchWand::OnClick(Ref<MatchableItemBase> tapped) {
  if (GameConst::IsKeyItem(tapped->GetId()) || VisibleGoodsLike(*tapped).size() < kSetSize) co_return;
  co_await UseOnItem(tapped);
}

void MatchWand::FinishUse() {
  powerupRenderer->SetActive(false);
  disappearEffect->Play();
}

Task<> MatchWand::UseOnItem(Ref<MatchableItemBase> target) {
  ScopedAction token = GameSortManager::CreatePowerupActionThread();
  AudioManager::Instance().PlaySfx("gay_phep");
  VibrationWrapper::PlayPreset(HapticPreset::MediumImpact);
  Log::Info("use match wand on {}", target->ToString());
  MoveBeforeBoard();
  powerupRenderer->SetActive(true);

  const Vec3 step(attractDestinationPadding, 0, 0);
  const Vec3 leftmost = powerupRenderer->Position() + attractPosOffset - step;
  // The loops below index 0 to 2 unchecked, and rely on the callers having just counted at least
  // three.
  const PowerupUtil::Items goods = VisibleGoodsLike(*target);
  GameEvent move{.EventType = GameEvent::Type::MatchableDropped_Scored};
  for (int i = 0; i < kSetSize; ++i) {
    // Noted before the pull, because the goods are gone by the time the event is sent.
    move.ChangedShelves.Add(goods[i]->Shelf());
    // With a padding of 0.5, the goods land at +0.5, 0 and -0.5 from the wand's offset position,
    // so the first one ends up rightmost.
    goods[i]->AttractByMagnet(leftmost + step * static_cast<float>(kSetSize - 1 - i), TotalAnimDuration);
  }
  co_await GameSeconds(kWorkSeconds);
  // The goods score a few frames later. Counted before that, a last allowed move that clears the board would lose.
  for (int i = 0; i < kSetSize; ++i) {
    while (goods[i]) co_await NextFrame();
  }

  FinishUse();
  GameEvent::Trigger(move);
  GameScoreEvent::TriggerSetMatched(leftmost);
  token.Finish();
  Log::Info("FINISHED magic wand");
}

}  // namespace shelfwise
