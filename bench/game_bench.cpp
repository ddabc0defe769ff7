/*
 * Drives the real game into the states that the benchmarks measure. A stage is first loaded, which
 * waits for the old board to go and the new one to stand, and is then played on until its goods
 * are in place. Carrying a good moves the finger directly through the input, and leaves it to the
 * caller's callback to run and time the frames.
 */
#include "bench/game_bench.h"

#include "board/controller/game_sort_manager.h"
#include "engine/screen.h"
#include "screens/gameplay/game_sort_controller.h"

namespace shelfwise {
namespace {

// A full turn takes about 126 steps, since 2π / 0.05 is 125.7.
constexpr float kRadiansPerStep = 0.05F;
/// Of the screen's width and height.
constexpr Vec2 kCarryRadius{0.4F, 0.25F};

}  // namespace

void GameBench::LoadStage(int number) {
  const Ref<GameSortManager> before = GameSortManager::Instance();
  GameSortController::LoadStage(number);
  // The old board also counts as loaded, so the old manager must be gone first; `before` turns
  // false once it is.
  if (!RunUntil([&] { return !before && BoardView::IsLoaded(); })) throw std::runtime_error("No board was built");
}

void GameBench::VisitStages(int count, const std::function<void()>& visit) {
  for (int index = 0; index < count; ++index) {
    // Wraps round past the last stage: index 99 is stage 100, and index 100 is stage 1 again.
    const int number = index % kStageCount + 1;
    LoadStage(number);
    ReachStage(number);
    visit();
  }
}

void GameBench::CarryAGood(int steps, const std::function<void()>& frame) {
  for (const BoardView::Shelf& shelf : Board().shelves) {
    if (!shelf.slots.front()) continue;
    const Vec2 origin = *shelf.slots.front();
    driver->Down(origin);
    // A press that leaves the board idle has picked up nothing; the finger is then lifted and the
    // next shelf tried.
    const bool holdsAGood = !BoardView::IsIdle();
    for (int step = 0; holdsAGood && step < steps; ++step) {
      const float angle = kRadiansPerStep * static_cast<float>(step);
      // An ellipse about the screen's centre: x runs from 0.1 to 0.9 of the width, y from 0.25 to
      // 0.75 of the height.
      Input::Move(0, Screen::Size() * (0.5F + kCarryRadius * Vec2(std::cos(angle), std::sin(angle))));
      frame();
    }
    // Back to where it was picked up, so that the good is not let go over another place.
    driver->Move(origin);
    driver->Up();
    if (holdsAGood) return;
  }
  throw std::runtime_error("No good can be picked up");
}

}  // namespace shelfwise
