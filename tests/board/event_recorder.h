/// Keeps the board's events in the order they were raised.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "board/events/game_event.h"
#include "board/events/game_score_event.h"

namespace shelfwise {

/// Make it after the board is set up: the latest listener hears first, and so before any nested event.
class EventRecorder : public Owner {
 public:
  // Both listeners capture this and write into the same list, so events of the two kinds stay in
  // the order in which they came.
  EventRecorder() {
    EventBus::AddListener<GameEvent>(this, [this](const GameEvent& event) { Add(kGameEvents, event.EventType); });
    EventBus::AddListener<GameScoreEvent>(this, [this](const GameScoreEvent& event) { Add(kScoreEvents, event.Type); });
  }

  // Compares by content. A name that is in neither table also gives 0, so a check for none depends
  // on the right spelling.
  long Count(const char* name) const { return std::count(names.begin(), names.end(), name); }

  // Grows for as long as the recorder lives and is not emptied between moves.
  std::vector<std::string> names;

 private:
  // Add uses the number of the event type as the index, so the names must stand in the order of
  // the enum. A type added in the middle needs its name at the same place here.
  static constexpr const char* kGameEvents[] = {"Start",
                                                "Win",
                                                "OutOfPossibleMove",
                                                "Lose",
                                                "OutOfTime",
                                                "OutOfMove",
                                                "PickedUp",
                                                "Dropped",
                                                "DroppedScored",
                                                "CancelMove",
                                                "PowerupUseBegin",
                                                "ItemTypeSwapped",
                                                "Revive",
                                                "FinishGameStartAnim",
                                                "Pause",
                                                "UnPause",
                                                "ScoreChanged",
                                                "CloseDailyReward"};
  static constexpr const char* kScoreEvents[] = {"AddScore", "SetMatched", "ComboEnd"};

  // Works for both enums because the type is a template parameter. The number is not checked
  // against the length of the table.
  void Add(const char* const* table, auto type) { names.emplace_back(table[static_cast<int>(type)]); }
};

}  // namespace shelfwise
