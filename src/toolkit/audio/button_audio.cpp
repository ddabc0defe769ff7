/*
 * Hooks the click once in `Start` but picks the sound at each click, so `buttonSound` may change
 * later. An object without a button is left alone.
 */
#include "toolkit/audio/button_audio.h"

#include "engine/interface/button.h"
#include "engine/scene_object.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

void ButtonAudio::Start() {
  if (auto* button = Object().Get<Button>()) button->onClick.Subscribe(this, &ButtonAudio::PlaySound);
}

void ButtonAudio::PlaySound() {
  if (buttonSound) {
    AudioManager::Instance().PlaySfx(buttonSound);
  } else {
    AudioManager::Instance().PlayButtonTapSfx();
  }
}

}  // namespace shelfwise
