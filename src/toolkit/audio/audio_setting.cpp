/*
 * On waking, copies the player's volume into the slider and from then on passes each change
 * straight to `AudioManager`. The object must have a slider.
 */
#include "toolkit/audio/audio_setting.h"

#include "engine/interface/slider.h"
#include "engine/scene_object.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

void AudioSetting::Awake() {
  const Ref<Slider> slider = Object().Get<Slider>();
  if (isControlSfx) {
    // Comes before the subscription, so this handler does not hear it.
    slider->SetValue(AudioManager::Instance().SfxVolume());
    slider->onValueChanged.Subscribe(this, [](float volume) { AudioManager::Instance().SetSfxVolume(volume); });
  }
  if (isControlBgm) {
    slider->SetValue(AudioManager::Instance().BgmVolume());
    slider->onValueChanged.Subscribe(this, [](float volume) { AudioManager::Instance().SetBgmVolume(volume); });
  }
}

}  // namespace shelfwise
