/*
 * Starts the shines with growing delays: with an interval of 0.8 they are 0, 0.8 and 1.6 seconds.
 */
#include "widgets/effects/ui_shiny_sequence.h"

#include "engine/interface/shine_sweep.h"

namespace shelfwise {

void UiShinySequence::Start() {
  for (std::size_t i = 0; i < _uiShinies.size(); ++i) {
    // Every entry must be set.
    ShineSweep& shine = *_uiShinies[i];
    shine.initialPlayDelay = _shinyEffectInterval * static_cast<float>(i);
    shine.Play();
    shine.SetEnabled(true);
  }
}

}  // namespace shelfwise
