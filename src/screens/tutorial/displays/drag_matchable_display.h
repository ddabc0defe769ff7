/// The first tutorial: drag a good to complete a set.
#pragma once

#include "board/hints/hint_to_match.h"
#include "screens/tutorial/displays/board_tutorial_display.h"

namespace shelfwise {

/// The idle hint stays paused for the rest of the stage.
class DragMatchableDisplay : public BoardTutorialDisplay {
 public:
  /// Where the cut-out stands in the world.
  Vec3 _unmaskPosition{0};
  /// Drawn pointing up.
  Ref<WorldMarker> _arrow;

  void Setup(const TutorialData& data, SceneObject* stepObject) override;

 protected:
  void OnGameEvent(const GameEvent& event) override;

 private:
  Task<> Begin();
  /// Answers how long the cut-out takes to open.
  float MarkMove();
  void OnDropped();

  HintToMatch::Hintable _hintable;
};

}  // namespace shelfwise
