/*
 * Turns the running stage into plain values that a script or test can keep after the game moves
 * on. A look copies the counters and then goes through the shelves, working out for each front
 * slot where a finger could reach it. Whether the stage is idle can be asked separately and
 * cheaply, also before any stage is loaded.
 */
#include "tools/drive/board_view.h"

#include <algorithm>
#include <cmath>

#include "board/controller/game_sort_manager.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/powerup_manager.h"
#include "board/score/game_clock.h"
#include "board/score/move_counter.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "content/game_const.h"
#include "engine/graphics/camera.h"
#include "engine/interface/interface_system.h"
#include "engine/screen.h"
#include "tools/drive/driver.h"

namespace shelfwise {

namespace {

/// About the middle of a good.
constexpr Vec3 kGrip{0, 0.35F, 0};

/// A slot on a belt counts as hidden this close to the housing: it moves on between the look and the touch.
constexpr Vec3 kBeltMargin{0.08F, 0.08F, 0};

// Gives the point for one front slot, or none when there is no camera or the slot cannot be
// reached.
std::optional<Vec2> TouchPoint(const Shelf& shelf, int slot) {
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 grip = shelf.GetItemPosition(0, slot).value() + kGrip;
  // Rounded before the checks, so that the pixel tested is the one handed out.
  const auto pointAt = [&](Vec3 offset) { return glm::round(Vec2(camera->WorldToScreenPoint(grip + offset))); };
  const auto isInReach = [&](Vec3 offset) {
    const Vec2 point = pointAt(offset);
    return Rect{Vec2(1), Screen::Size() - 1.0F}.Contains(point) && !IsOverInterface(point);
  };
  const Vec3 margin = shelf.Data().HasConveyor() ? kBeltMargin : Vec3(0);
  // On a belt, two opposite corners around the grip must both be in reach. Elsewhere the margin is
  // zero and both checks look at the same point.
  if (!isInReach(margin) || !isInReach(-margin)) return std::nullopt;
  // Flipped last, because the checks above work in the screen's own coordinates while the driver
  // counts from the top left.
  return Driver::Flip(pointAt(Vec3(0)));
}

BoardView::Shelf LookAt(const Shelf& shelf) {
  // A lock is rounded up and kept from going below zero: 2.5 shows as 3, and -1 as 0.
  BoardView::Shelf view{.type = static_cast<int>(shelf.Type()),
                        .grid = shelf.Data().positionGrid,
                        .lock = std::max(static_cast<int>(std::ceil(shelf.ShelfLock().lockAmount)), 0),
                        .web = shelf.GetWebAmount(),
                        .door = shelf.HasDoor()};
  for (const auto& row : shelf.Rows()) {
    auto& ids = view.rows.emplace_back();
    // An empty slot keeps its place as "", so an index in a row still names the slot.
    for (const Ref<MatchableItemBase>& item : row->Items()) ids.push_back(item ? item->GetId() : "");
  }
  // Runs over the capacity of the shelf type, not over its goods, so empty slots get a point to
  // drop on.
  for (int slot = 0; slot < GameConst::GetRowCapacity(shelf.Type()); ++slot)
    view.slots.push_back(TouchPoint(shelf, slot));
  return view;
}

/// A magnet's goods score only after it has ended. A used key is done with once it is in its lock.
bool AnyGoodIsFlying(const StageSetup& setup) {
  for (const auto& group : setup.ItemsGroupedById()) {
    if (GameConst::IsKeyItem(group.id)) continue;
    for (const Ref<MatchableItemBase>& item : group.items) {
      if (item && item->IsLeaving()) return true;
    }
  }
  return false;
}

}  // namespace

bool BoardView::IsLoaded() { return GameSortManager::Instance() != nullptr; }

bool BoardView::IsIdle() {
  const GameSortManager* manager = GameSortManager::Instance();
  const PowerupManager* powerups = PowerupManager::Instance();
  // Without a powerup manager nothing can be at work, so the answer then rests on the stage alone;
  // without a stage it is false.
  if (powerups && powerups->IsAtWork()) return false;
  return manager && manager->CanUsePowerup() && !AnyGoodIsFlying(manager->StageSetup());
}

BoardView BoardView::Look() {
  if (!IsLoaded()) throw std::runtime_error("no stage is loaded");
  const GameSortManager& manager = *GameSortManager::Instance();
  const GameSessionData& attempt = *manager.SessionData();
  BoardView view{.stage = attempt.StageID,
                 .started = manager.HasStarted(),
                 .idle = IsIdle(),
                 .won = manager.HasWon(),
                 .lost = manager.HasLost(),
                 .score = attempt.Score,
                 .winScore = manager.WinScore(),
                 .moves = attempt.MoveCount};
  // Left empty when moves are not counted, which keeps "no limit" apart from "0 left". The time
  // below works the same way, and a clock that has run over shows as 0.
  if (manager.MoveCounter().Enabled()) view.movesLeft = manager.MoveCounter().MovesLeft();
  if (manager.Clock().HasTimeLimit()) view.secondsLeft = std::max(manager.Clock().TimeLeft(), 0.0F);
  for (const auto& shelf : manager.StageSetup().CreatedShelves()) view.shelves.push_back(LookAt(*shelf));
  return view;
}

int BoardView::GoodsOnShelves() const {
  int count = 0;
  for (const Shelf& shelf : shelves) {
    for (const auto& row : shelf.rows) {
      // The comparison adds 0 or 1: a row with one good, one empty slot and one key counts as 1.
      for (const std::string& id : row) count += !id.empty() && !GameConst::IsKeyItem(id);
    }
  }
  return count;
}

}  // namespace shelfwise
