/// What the root of a loading overlay's template carries.
#pragma once

#include "engine/callback.h"

namespace shelfwise {

class SceneObject;

class ILoadingScreen {
 public:
  virtual ~ILoadingScreen() = default;
  virtual float GetProgress() const = 0;
  virtual void SetProgress(float value) = 0;
  virtual void Show() = 0;
  /// `onHide` runs when the overlay has disappeared.
  virtual void Hide(Callback<> onHide) = 0;
  virtual SceneObject& GetSceneObject() const = 0;
};

}  // namespace shelfwise
