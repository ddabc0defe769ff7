/// The base of the displays that lead the player's hand on the board.
#pragma once

#include <array>

#include "engine/template.h"
#include "tutorials/steps/tutorial_display.h"

namespace shelfwise {

class HintToMatch;
class MatchableItemBase;
class Text;
class WorldMarker;
struct GameEvent;

/// A board that does not offer the move to teach completes the tutorial instead of being blocked.
class BoardTutorialDisplay : public TutorialDisplay {
 public:
  enum CutOutKind { kPickUp = 0, kDrop = 1 };

  /// Whether the rest of the board is dimmed and blocked.
  bool enableMask = true;
  /// The veil, and the parent of its cut-outs.
  Ref<SceneObject> unmaskGroup;
  /// By `CutOutKind`; each carries a `WorldMarker`.
  std::array<Template, 2> unmaskTemplates;
  /// Its parent is the dialog box.
  Ref<Text> textDialog;
  /// The drops that the player must make.
  int repeatTimes = 1;

  void Setup(const TutorialData& data, SceneObject* stepObject) override;

 protected:
  virtual void OnGameEvent(const GameEvent& event) = 0;

  static HintToMatch& Hints();
  /// Of the goods that `matches`, the first in the last group that has any. Null when there is none.
  static MatchableItemBase* LastGroupsFirst(bool (*matches)(const MatchableItemBase&));
  void ShowDialog(bool show) const;
  /// Made at its first use. The other one is hidden.
  WorldMarker& ShowCutOut(CutOutKind kind, Vec3 worldPoint);
  /// Frees the board and takes the veil away, for good.
  void LiftMask();
  /// Counts a drop, lifts the mask, and answers whether that was the last one.
  bool CountDrop();
  void Complete();
  /// A frame from now: the step listens only after `Setup`.
  Task<> CompleteUntaught();

 private:
  std::array<Ref<WorldMarker>, 2> cutOuts;
  int _currentRepeatTimes = 0;
};

}  // namespace shelfwise
