/*
 * Keeps the webbed shelves' displays in order from the top left and takes a layer off the first
 * one at each `SetMatched` event.
 */
#include "board/blockers/shelf_web_manager.h"

#include "board/blockers/shelf_web_display.h"
#include "board/events/game_score_event.h"
#include "board/shelves/shelf.h"

namespace shelfwise {

void ShelfWebManager::Setup(const std::vector<Ref<Shelf>>& shelves) {
  for (const Ref<Shelf>& shelf : shelves) {
    if (shelf->GetWebAmount() > 0) _shelfWebDisplaysSorted.emplace(shelf->Data().positionGrid, shelf->ShelfWeb());
  }
  // A board without webs does not listen at all.
  if (!_shelfWebDisplaysSorted.empty()) EventBus::AddListener<GameScoreEvent>(this, &ShelfWebManager::OnScoreEvent);
}

void ShelfWebManager::OnScoreEvent(const GameScoreEvent& event) {
  if (event.Type != GameScoreEvent::EventType::SetMatched || _shelfWebDisplaysSorted.empty()) return;
  // Higher rows come first, then smaller x: (0, 2), (1, 2), (0, 1).
  const auto first = _shelfWebDisplaysSorted.begin();
  first->second->OnWebClear();
  // A bare web leaves the map, so the next set works on the next web.
  if (first->second->WebAmount() <= 0) _shelfWebDisplaysSorted.erase(first);
}

}  // namespace shelfwise
