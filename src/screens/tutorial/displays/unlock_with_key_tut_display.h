/// The key's tutorial: drag it onto the locked shelf.
#pragma once

#include "screens/tutorial/displays/board_tutorial_display.h"

namespace shelfwise {

class Shelf;

class UnlockWithKeyTutDisplay : public BoardTutorialDisplay {
 public:
  void Setup(const TutorialData& data, SceneObject* stepObject) override;

 protected:
  void OnGameEvent(const GameEvent& event) override;

 private:
  void FindTargets();
  void MarkKey();
  void MarkLock();

  Ref<MatchableItemBase> _targetItem;
  Ref<Shelf> _targetShelf;
};

}  // namespace shelfwise
