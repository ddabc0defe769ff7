/// What shows a tutorial to the player: a text bubble, a pointing hand, a highlight.
#pragma once

#include "engine/signal.h"

namespace shelfwise {

class SceneObject;
struct TutorialData;

class ITutorialDisplay {
 public:
  virtual ~ITutorialDisplay() = default;

  /// The display raises it when the player has done what it asks.
  virtual Signal<>& OnComplete() = 0;
  /// The object that the display sits on.
  virtual SceneObject& GetTransform() const = 0;
  /// `stepObject` may be null.
  virtual void Setup(const TutorialData& data, SceneObject* stepObject) = 0;
  /// Closes the display; with `callbackToStep` it raises `OnComplete` too.
  virtual void OnDisplayClicked(bool callbackToStep) = 0;
};

}  // namespace shelfwise
