/*
 * Counts frames and their game time until `m_refreshTime` is reached, then shows the quotient
 * until the next one is ready: 30 frames in 0.5 seconds give 60.
 */
#include "toolkit/debug/fps_counter.h"

#include <fmt/format.h>

#include "engine/clock.h"
#include "engine/interface/text.h"

namespace shelfwise {

void FPSCounter::ToggleFPS(bool on) {
  showFps = on;
  fps->SetText("");
}

void FPSCounter::Update() {
  if (!showFps) return;
  if (m_timeCounter < m_refreshTime) {
    m_timeCounter += Clock::Delta();
    ++m_frameCounter;
  } else {
    m_lastFramerate = static_cast<float>(m_frameCounter) / m_timeCounter;
    m_frameCounter = 0;
    m_timeCounter = 0;
  }
  fps->SetText(fmt::format("FPS: {:.4g}", m_lastFramerate));
}

}  // namespace shelfwise
