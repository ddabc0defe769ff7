/*
 * Keeps one overlay per template path under the persistent scene's root and drives it through
 * `ILoadingScreen`. Showing makes the overlay if needed and marks it as current. Hiding clears
 * that mark at once, while the overlay itself decides when it disappears and when the callback
 * runs.
 */
#include "toolkit/loading/loading_anywhere.h"

#include <map>

#include "engine/run_local.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "toolkit/loading/i_loading_screen.h"

namespace shelfwise {
namespace {

struct State {
  float minimumLoadTime = 0;
  std::map<std::string, Ref<SceneObject>> cachedLoadingScreens;
  Ref<SceneObject> currentLoadingScreen;
};
const RunLocal<State> state;

}  // namespace

void LoadingAnywhere::Init(const std::string& path) {
  if (state->cachedLoadingScreens.contains(path)) return;
  SceneObject& overlay =
      Template::Load(path).Instantiate<ILoadingScreen>(&Scenes::Persistent().Root()).GetSceneObject();
  // A new overlay stays inactive until `Show`, so making one ahead of time puts nothing on the
  // screen.
  overlay.SetActive(false);
  state->cachedLoadingScreens[path] = overlay;
}

void LoadingAnywhere::Show(const std::string& path) {
  // Must come first: for a missing path the look-up below would insert an empty reference.
  Init(path);
  state->currentLoadingScreen = state->cachedLoadingScreens[path];
  state->currentLoadingScreen->Get<ILoadingScreen>()->Show();
}

void LoadingAnywhere::Hide(const std::string& path, Callback<> onHide) {
  Ref<SceneObject> overlay = state->currentLoadingScreen;
  state->currentLoadingScreen = nullptr;  // First, because `onHide` may show an overlay again.
  if (!path.empty()) {
    const auto cached = state->cachedLoadingScreens.find(path);
    overlay = cached == state->cachedLoadingScreens.end() ? nullptr : cached->second;
  }
  // `onHide` is moved away only on this path, which returns, so the call at the end still has it.
  if (overlay) return overlay->Get<ILoadingScreen>()->Hide(std::move(onHide));

  if (path.empty()) {
    Log::Warning("Hide failed. No loading screen is showing.");
  } else {
    Log::Warning("cachedLoadingScreens does not contain key '{}'. Check if the loading screen has been initialized.",
                 path);
  }
  onHide();
}

bool LoadingAnywhere::Loading() { return static_cast<bool>(state->currentLoadingScreen); }
float LoadingAnywhere::MinimumLoadTime() { return state->minimumLoadTime; }
void LoadingAnywhere::SetMinimumLoadTime(float seconds) { state->minimumLoadTime = seconds; }

}  // namespace shelfwise
