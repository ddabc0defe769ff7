/// Plays a popup's show and hide.
#pragma once

#include "toolkit/animation/simple_anim_object.h"

namespace shelfwise {

class SceneAnimation : public Component {
 public:
  /// A popup that may open while game time stands still needs `ignoreTimeScale` on these animations.
  Ref<SimpleAnimObject> animObject;
  bool showInstantly = false;
  bool hideInstantly = false;

  virtual void Show(Callback<> onEndShow) { animObject->Show(std::move(onEndShow), showInstantly); }
  virtual void Hide(Callback<> onEndHide) { animObject->Hide(std::move(onEndHide), hideInstantly); }
};

}  // namespace shelfwise
