/// Gives the object's button a tap sound.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/component.h"

namespace shelfwise {

class ButtonAudio : public Component {
 public:
  /// With none, the usual tap is played.
  AudioClipPtr buttonSound;

 protected:
  void Start() override;

 private:
  void PlaySound();
};

}  // namespace shelfwise
