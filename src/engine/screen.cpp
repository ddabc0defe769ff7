/*
 * Keeps the size, safe area and quality settings of the screen for one run. Sizes, render scale
 * and preset are brought into range when set, while the sample count and target frame rate are
 * stored as given.
 */
#include "engine/screen.h"

#include <algorithm>
#include <array>

#include "engine/run_local.h"

namespace shelfwise {
namespace {

// Indexed by preset; its length also sets the highest preset that is accepted.
constexpr std::array kSamplesOfPreset = {0, 0, 4, 4};
/// Until the game has chosen: the first frame does not wait for buffers that may never be wanted.
constexpr int kFirstPreset = 1;
constexpr float kMinRenderScale = 0.25F;

struct State {
  int width = 540;
  int height = 960;
  std::optional<Rect> safeArea;
  float renderScale = 1;
  int preset = kFirstPreset;
  int samples = kSamplesOfPreset[kFirstPreset];
  int targetFrameRate = 60;
};
const RunLocal<State> state;

}  // namespace

int Screen::Width() { return state->width; }
int Screen::Height() { return state->height; }
Vec2 Screen::Size() { return {state->width, state->height}; }
// Without a reported area the whole screen counts, at whatever size it has now.
Rect Screen::SafeArea() { return state->safeArea.value_or(Rect{{0, 0}, Size()}); }

ScreenOrientation Screen::Orientation() {
  // A square screen counts as portrait.
  return Width() > Height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::Resize(int width, int height, std::optional<Rect> safeArea) {
  // At least 1, so that a ratio of the sides never divides by zero.
  state->width = std::max(width, 1);
  state->height = std::max(height, 1);
  state->safeArea = safeArea;
}

float Screen::RenderScale() { return state->renderScale; }
void Screen::SetRenderScale(float scale) { state->renderScale = std::clamp(scale, kMinRenderScale, 1.0F); }
int Screen::QualityPreset() { return state->preset; }

void Screen::SetQualityPreset(int preset, bool applyCostlyChanges) {
  // With four presets, 7 becomes 3 and -1 becomes 0.
  state->preset = std::clamp(preset, 0, static_cast<int>(kSamplesOfPreset.size()) - 1);
  // Otherwise the old sample count stays: going from preset 1 to 3 this way reports 3 but keeps 0
  // samples.
  if (applyCostlyChanges) state->samples = kSamplesOfPreset.at(state->preset);
}

int Screen::Multisampling() { return state->samples; }
void Screen::SetMultisampling(int samples) { state->samples = samples; }
int Screen::TargetFrameRate() { return state->targetFrameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) { state->targetFrameRate = framesPerSecond; }

}  // namespace shelfwise
