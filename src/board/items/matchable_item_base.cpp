/*
 * Carries a good from set-up through dragging, row changes and swaps to its removal, mostly as
 * tasks that wait on tweens and game time. The row reference supplies the shelf, the row number
 * and the front-row test, so it is set before the good is placed. Two flags steer the rest: one
 * marks a good in the hand, the other a good on its way out, and tasks look at them again after a
 * wait because they may have changed meanwhile. The model can be missing, so code that touches it
 * tests for it first.
 */
#include "board/items/matchable_item_base.h"

#include <algorithm>

#include "board/board_templates.h"
#include "board/events/game_event.h"
#include "board/events/game_score_event.h"
#include "board/input/drop_motion.h"
#include "board/items/matchable_renderer.h"
#include "board/setup/special_effect_pool_manager.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/asset_load_wrapper.h"
#include "content/game_const.h"
#include "engine/clock.h"
#include "engine/touch/box_collider.h"
#include "engine/touch/selectable.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

namespace {

constexpr float kDarkenSeconds = 0.2F;
constexpr float kShakeSeconds = 1;
constexpr float kShuffleJumpHeight = 1;
constexpr Vec3 kKeyTurn{0, -90, 0};

/// Before a magnet's pull takes hold, the good shakes and creeps a little way towards it.
constexpr float kCreepShareOfTime = 0.35F;
constexpr float kLongestCreepSeconds = 0.8F;
constexpr float kCreepShareOfWay = 0.04F;

/// The phases of a swap, which make a second.
constexpr float kSwapOutSeconds = 0.2F;
constexpr float kSwapStartSeconds = 0.5F;
constexpr float kSwapEndSeconds = 0.25F;
constexpr float kSwapBackSeconds = 0.05F;

}  // namespace

// Setting up.

void MatchableItemBase::Initialize() { modelInitialPos = modelParent->LocalPosition(); }

// The order matters: the model must exist before it can be darkened, and the row must be set
// before RefreshVisual and Shelf() read it.
void MatchableItemBase::Setup(RowMatch& sender, int posInRow, const MatchableItemData& itemData) {
  // Records where modelParent rests, so set-up must not run while the good is lifted.
  Initialize();
  SetupModel(itemData);
  originalItemId = itemData.id;
  SetRow(sender, true);
  RefreshVisual(true);
  positionId = posInRow;
  // A slot without a position is out of view; the good stays inactive until ComeIntoView places
  // it.
  if (Shelf().GetItemPosition(sender.Id, posInRow)) {
    MoveToShelf(Shelf(), posInRow, sender.Id);
  } else {
    Object().SetActive(false);
  }
}

void MatchableItemBase::SetupModel(const MatchableItemData& itemData) {
  _itemData = itemData;
  // The old model goes before the new mesh is looked up, so after a failed load the good has no
  // renderer at all.
  if (const Ref<MatchableRenderer> old = std::exchange(currentRenderer, nullptr)) {
    old->Object().SetActive(false);
    old->Object().Destroy();
  }

  const StageSetup* setup = StageSetup::Instance();
  const std::string displayId =
      setup ? setup->Data().GetMatchableIdFromSetMap(_itemData.id, setup->SetMapId()) : _itemData.id;
  const Mesh* mesh = AssetLoadWrapper::LoadMesh(displayId);
  if (!mesh) return Log::Exception("Failed to load mesh " + _itemData.id);

  currentRenderer = BuildGoodsModel(*modelParent, *mesh);
  currentRenderer->ToggleColorless(_itemData._isColorless);
  _itemDarkener.Setup(*currentRenderer);
}

Shelf& MatchableItemBase::Shelf() const { return m_Row->GetShelf(); }
int MatchableItemBase::RowId() const { return m_Row->Id; }
bool MatchableItemBase::IsVisible() const { return Object().ActiveSelf(); }

std::string MatchableItemBase::ToString() const {
  if (!m_Row) return Object().Name();
  return fmt::format("{0}-{1}-{2}-{3}", Object().Name(), positionId, RowId(), Shelf().Object().Name());
}

// Placing.

void MatchableItemBase::SetRow(RowMatch& row, bool /*updateVisual*/) {
  m_Row = row;
  // Row 0 is the front row; goods behind it cannot be touched.
  ToggleHitbox(IsFrontRow() && !leaving);
}

void MatchableItemBase::MoveToPosition(Vec3 pos, SceneObject& /*targetShelf*/) {
  Object().SetPosition(pos);
  startPosition = pos;
}

void MatchableItemBase::MoveToShelf(shelfwise::Shelf& shelf, int posId, int rowId) {
  // The slot must have a position, since value() throws on an empty optional.
  MoveToPosition(shelf.GetItemPosition(rowId, posId).value(), shelf.Object());
}

// The good keeps its slot number and changes only its row. It leaves the old row first, because
// SetRow overwrites the reference to it.
Task<> MatchableItemBase::ChangeRow(Ref<RowMatch> newRow) {
  m_Row->RemoveItem(*this);
  SetRow(*newRow, true);
  newRow->AddItem(*this, positionId);
  if (leaving) co_return;  // A powerup is moving it.

  RefreshVisual(false);
  // Local to the shelf, so the move stays right if the shelf itself moves; the world position is
  // worked out only after the move.
  const std::optional<Vec3> target = Shelf().GetItemLocalPosition(RowId(), positionId);
  if (!target) co_return;
  const Task<> move = IsVisible() ? MoveToPositionAnim(*target) : ComeIntoView();
  co_await move;
  startPosition = Shelf().Object().ToWorld(*target);
}

Task<> MatchableItemBase::ComeIntoView() {
  // The good in front of it needs this long to get out of the way.
  if (!SpawnAnimWhenBumpRow) co_await GameSeconds(RowTransitionTime);
  // The good may have begun to leave during the wait.
  if (leaving) co_return;
  // Placed before it is activated, so it is not seen at its former place.
  MoveToShelf(Shelf(), positionId, RowId());
  Object().SetActive(true);
  if (!SpawnAnimWhenBumpRow) co_return;
  const Task<> growth = SpawnAnim(0);
  co_await growth;
}

Task<> MatchableItemBase::MoveToPositionAnim(Vec3 newLocalPos) {
  const Tween move = tween::LocalMove(Object(), newLocalPos, RowTransitionTime);
  // Kept so that StopTweenMove can end the move when the good starts to leave.
  tweenMoveToPos = move;
  co_await move;
}

Task<> MatchableItemBase::SpawnAnim(float delay) {
  if (!currentRenderer) co_return;
  const Ref<SceneObject> model = currentRenderer->modelToScale;
  // Zero size hides the model during the delay.
  model->SetLocalScale(Vec3(0));
  co_await GameSeconds(delay);
  // The model is tested again because a swap may have destroyed it during the delay.
  if (model) tween::Scale(*model, 1.0F, GameConst::MATCH_ITEM_SPAWN_ANIM_DURATION).SetEase(Ease::OutBack);
}

// In the player's hand.

bool MatchableItemBase::CanBePickedUp() const { return !leaving && IsFrontRow() && Shelf().CanInteract(); }

void MatchableItemBase::OnFingerSelect(SelectByFinger& /*selection*/) {
  // Refusing a pick-up also ends the selection, so the finger does not go on holding a good that
  // was never lifted.
  if (!CanBePickedUp()) return selectable->Deselect();
  Lift();
  AnnouncePickUp();
}

void MatchableItemBase::AnnouncePickUp() {
  GameEvent::Trigger(GameEvent::Type::MatchablePickedUp, this);
  AudioManager::Instance().PlaySfx(kPickUpSound);
}

void MatchableItemBase::Lift() {
  held = true;
  // Only the model is raised; the object keeps its place in the slot.
  modelParent->SetLocalPosition(modelInitialPos + modelPosChangeOnPickUp);
  SetAirborne(true);
}

// Leaves the airborne look alone, because a dropped good is lowered at once but lands only after
// its slide. Callers end that look themselves.
void MatchableItemBase::Lower() {
  held = false;
  modelParent->SetLocalPosition(modelInitialPos);
}

void MatchableItemBase::SetAirborne(bool airborne) {
  if (currentRenderer) currentRenderer->SetAirborne(airborne);
}

void MatchableItemBase::ReturnToStartPosition() {
  selectable->Deselect();
  MoveToShelf(Shelf(), positionId, RowId());
  Lower();
  SetAirborne(false);
  GameEvent::Trigger(GameEvent::Type::CancelMove, this, {Shelf()});
}

void MatchableItemBase::PutBackIfHeld() {
  if (held) ReturnToStartPosition();
}

Task<> MatchableItemBase::DropToPosition(Vec3 pos, Ref<RowMatch> row, int posInRow) {
  Object().SetPosition(modelParent->Position());  // So that the model stays where it is seen.
  Lower();
  AudioManager::Instance().PlaySfx(kPutDownSound);
  // A drop on its own slot counts as a cancel: it sends CancelMove, not MatchableDropped, and the
  // good never leaves its row.
  if (row == m_Row && posInRow == positionId) co_return ReturnToStartPosition();

  // Read before SetRow changes the shelf, because the event names both the old and the new one.
  const Ref<shelfwise::Shelf> previousShelf = Shelf();
  m_Row->RemoveItem(*this);
  const Task<> slide = SlideIntoPlace(Object(), pos);
  co_await slide;

  SetAirborne(false);
  // A good that began to leave during the slide skips the landing clip, which could replace its
  // leaving one.
  if (currentRenderer && !leaving) currentRenderer->PlayDropAnim();
  SetRow(*row, true);
  positionId = posInRow;
  MoveToShelf(Shelf(), posInRow, RowId());
  GameEvent::Trigger(GameEvent::Type::MatchableDropped, this, {previousShelf, Shelf()});
  selectable->Deselect();
}

// Leaving the board.

void MatchableItemBase::BeginLeaving() {
  // Must come first: putting the good back turns its shadow on, and the last step here turns it
  // off again.
  PutBackIfHeld();
  leaving = true;
  StopTweenMove();
  ToggleHitbox(false);
  if (currentRenderer) currentRenderer->ToggleShadow(false);
}

Task<> MatchableItemBase::ScoreByMatch() {
  // Only the first call scores; a later one ends here, so a good caught by two clearings counts
  // once.
  if (std::exchange(scored, true)) co_return;
  BeginLeaving();
  if (currentRenderer) currentRenderer->PlayMatchAnim();
  co_await GameSeconds(GameConst::MATCH_ANIM_DURATION_MS / 1000.0);

  GameScoreEvent::TriggerScore(Shelf(), GameConst::SCORE_PER_ITEM, Object().Position());
  if (auto* effects = SpecialEffectPoolManager::Instance()) {
    effects->SpawnMatchEffect(modelParent->Position() + offsetMatchFxPos);
  }
  Object().Destroy();
}

void MatchableItemBase::Score() {
  ToggleDarken(false, false);
  m_Row->RemoveItem(*this);
  // Started but not awaited, so the caller does not wait for the match clip.
  ScoreByMatch();
}

Task<> MatchableItemBase::AttractByMagnet(Vec3 magnetPos, float animDuration) {
  BeginLeaving();
  if (currentRenderer) currentRenderer->ToggleShakeAnim(true);
  ToggleDarken(false, false);

  const Vec3 start = Object().Position();
  // A pull of 2 s creeps for 0.35 * 2 = 0.7 s; one of 3 s would creep for 1.05 s and is held to
  // 0.8 s. A duration of 0 skips the loop, and with it the division by slow.
  const float slow = std::min(kCreepShareOfTime * animDuration, kLongestCreepSeconds);
  for (float elapsed = 0; elapsed < slow;) {
    // Halfway through the creep the good has gone 0.5 * 0.04 = 2% of the way.
    Object().SetPosition(glm::mix(start, magnetPos, elapsed / slow * kCreepShareOfWay));
    elapsed += Clock::Delta();
    co_await NextFrame();
  }

  if (currentRenderer) currentRenderer->ToggleShakeAnim(false);
  SetAirborne(true);
  // Takes the time that is left, so creep and pull together last animDuration: 0.7 s and 1.3 s for
  // a pull of 2 s.
  const Tween pull = tween::Move(Object(), magnetPos, animDuration - slow).SetEase(Ease::InCubic);
  co_await pull;
  Score();
}

Task<> MatchableItemBase::FlyToShuffle(Vec3 targetPos, float animDuration) {
  BeginLeaving();
  if (currentRenderer) currentRenderer->PlayJumpAnim();
  ToggleDarken(false, false);
  const float windUp = currentRenderer ? currentRenderer->_jumpAnimWindUpDuration : 0;
  co_await GameSeconds(windUp);

  SetAirborne(true);
  // The wind-up is part of animDuration, which must therefore be longer: with 0.3 s of wind-up, 1
  // s leaves 0.7 s in the air.
  const Tween jump = tween::Jump(Object(), targetPos, kShuffleJumpHeight, 1, animDuration - windUp);
  jump.SetEase(Ease::Linear);
  co_await jump;
  Object().SetActive(false);
}

Task<> MatchableItemBase::ConsumeAsKey(Ref<shelfwise::Shelf> targetShelf, float despawnAfterSec) {
  // Clearing the held flag here also keeps BeginLeaving from putting the good back.
  Lower();  // Its drag ends with a move, not with a cancel.
  selectable->Deselect();
  SetAirborne(false);
  BeginLeaving();
  m_Row->RemoveItem(*this);
  ToggleDarken(false, true);
  ToggleHintAnim(false);
  // Shelf() still gives the shelf it came from, as RemoveItem does not touch the good's own row
  // reference.
  GameEvent::Trigger(GameEvent::Type::MatchableDropped, this, {Shelf(), targetShelf});

  Ref<SceneObject> model;
  if (currentRenderer) {
    model = currentRenderer->modelToScale;
    // From here the model hangs under the lock and no longer under the good, so it has to be
    // destroyed separately below.
    model->SetParent(targetShelf->KeyPos(), false);
    model->SetLocalPosition(Vec3(0));
    model->SetLocalEuler(Vec3(0));
    tween::Rotate(*model, kKeyTurn, unlockTime);
  }
  co_await GameSeconds(despawnAfterSec);
  if (model) model->Destroy();
  Object().Destroy();
}

Task<> MatchableItemBase::ShakeThenDestroy() {
  BeginLeaving();
  if (currentRenderer) currentRenderer->ToggleShakeAnim(true);
  co_await GameSeconds(kShakeSeconds);
  Object().Destroy();
}

// Becoming another kind.

Task<> MatchableItemBase::SwapItem(std::string newItemId) {
  Log::Info("Swapping from {} to {}", GetId(), newItemId);
  ToggleDarken(false, false);
  // A fresh record: nothing but the new id is carried into the swap.
  _itemData = MatchableItemData();
  _itemData.id = newItemId;

  const Vec3 start = Object().LocalPosition();
  // Straight towards the front: x and y stay, and only the depth changes.
  const Vec3 inFront(start.x, start.y, Shelf().ComboFxPos().z);
  const Tween out = tween::LocalMove(Object(), inFront, kSwapOutSeconds).SetEase(Ease::OutBack);
  if (currentRenderer) currentRenderer->ToggleShadow(false);
  co_await out;

  if (currentRenderer) {
    currentRenderer->PlaySwapAnim();
    auto* effects = SpecialEffectPoolManager::Instance();
    if (effects && IsVisible()) effects->SpawnSwapEffect(currentRenderer->CenterPoint());
  }
  co_await GameSeconds(kSwapStartSeconds);

  // Comes 0.2 + 0.5 = 0.7 s into the swap, when the start clip has had its time.
  SetupModel(_itemData);
  ToggleDarken(false, true);
  SetRow(*m_Row, true);
  if (currentRenderer) {
    // The shadow hidden earlier belonged to the old model, so the new one's is hidden too until
    // the good is back in place.
    currentRenderer->ToggleShadow(false);
    currentRenderer->PlaySwapEndAnim();
  }
  co_await GameSeconds(kSwapEndSeconds);

  // The swap was shown at full brightness; a good behind the front row now darkens again.
  RefreshVisual(false);
  const Tween back = tween::LocalMove(Object(), start, kSwapBackSeconds).SetEase(Ease::OutBack);
  co_await back;
  // The good may have been taken or cleared during the swap, and then it must stay without a
  // shadow.
  if (currentRenderer) currentRenderer->ToggleShadow(!leaving && !held);
  GameEvent::Trigger(GameEvent::Type::ItemTypeSwapped, this);
}

// Touch and look.

void MatchableItemBase::ToggleHitbox(bool value) { hitbox->SetEnabled(value); }

void MatchableItemBase::ToggleBlockClickForTutorial(bool block) {
  blockClickForTutorial = block;
  CheckToggleHitBox();
}

// Lifting the tutorial's block does not by itself make a good touchable: it must also be in the
// front row and not leaving.
void MatchableItemBase::CheckToggleHitBox() { ToggleHitbox(!blockClickForTutorial && !leaving && IsFrontRow()); }

void MatchableItemBase::ToggleHintAnim(bool on) {
  // A leaving good can have its hint stopped but not started.
  if (currentRenderer && !(on && leaving)) currentRenderer->ToggleHintAnim(on);
}

void MatchableItemBase::RefreshVisual(bool instantly) { ToggleDarken(!IsFrontRow(), instantly); }

void MatchableItemBase::ToggleDarken(bool darken, bool instantly) {
  _itemDarkener.ToggleDarkLayer(darken, instantly ? 0 : kDarkenSeconds);
}

}  // namespace shelfwise
