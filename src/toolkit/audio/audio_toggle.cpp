/*
 * Reduces a volume to on or off and writes the choice back as 1 or 0, so switching off and on
 * again ends at full volume.
 */
#include "toolkit/audio/audio_toggle.h"

#include "engine/interface/toggle.h"
#include "engine/scene_object.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

void AudioToggle::Awake() {
  const Ref<Toggle> toggle = Object().Get<Toggle>();
  if (isControlSfx) {
    // A volume of 0.3 also shows as on.
    toggle->SetIsOn(AudioManager::Instance().SfxVolume() > 0);
    toggle->onValueChanged.Subscribe(this, &AudioToggle::SwitchSfx);
  }
  if (isControlBgm) {
    toggle->SetIsOn(AudioManager::Instance().BgmVolume() > 0);
    toggle->onValueChanged.Subscribe(this, &AudioToggle::SwitchBgm);
  }
}

void AudioToggle::SwitchSfx(bool on) {
  AudioManager::Instance().SetSfxVolume(on ? 1 : 0);
  // `Save` stores all three volumes, not just this one.
  if (saveOnChangeValue) AudioManager::Instance().Save();
}

void AudioToggle::SwitchBgm(bool on) {
  AudioManager::Instance().SetBgmVolume(on ? 1 : 0);
  if (saveOnChangeValue) AudioManager::Instance().Save();
}

}  // namespace shelfwise
