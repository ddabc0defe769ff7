#include "toolkit/screen_stack/scene_transition_shield.h"

#include "engine/interface/image.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {

void SceneTransitionShield::Show() { Fade(startColor, endColor); }

void SceneTransitionShield::Hide() {
  Fade(endColor, startColor);
  fade.OnComplete({this, &SceneTransitionShield::Clear});
}

void SceneTransitionShield::Clear() {
  fade.Kill();
  Object().SetActive(false);
}

void SceneTransitionShield::Fade(Color from, Color to) {
  fade.Kill();
  Object().SetActive(true);
  Image& image = Object().GetOrAdd<Image>();
  image.SetTint(from);
  fade = tween::Tint(image, to, Manager::SceneFadeDuration()).SetRealTime();
}

}  // namespace shelfwise
