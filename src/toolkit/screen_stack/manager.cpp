/*
 * Runs a stack of screens, with a main screen at the bottom and popups above it. A request stores
 * a `SceneData` under the screen's name; when the scene comes up, its controller calls `Register`,
 * which finds that data by name, stacks the screen and presents it. A main screen changes through
 * a fade, and `OnFadedOut` starts or releases its load. Popups load at once, and their show and
 * hide end in `OnShown` and `OnHidden`, which lower the shield raised earlier. What the steps
 * share lives in `state`.
 */
#include "toolkit/screen_stack/manager.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/graphics/camera.h"
#include "engine/run_local.h"
#include "engine/screen.h"
#include "engine/template.h"
#include "toolkit/screen_stack/activate_manager_camera_on_destroy.h"
#include "toolkit/screen_stack/manager_object.h"
#include "toolkit/screen_stack/scene_data.h"
#include "toolkit/screen_stack/screen_stack_templates.h"

namespace shelfwise {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr double kProgressPollSeconds = 0.02;

struct State {
  State() { Screen::SetTargetFrameRate(kTargetFrameRate); }

  Color shieldColor = kBlack.WithAlpha(0.45F);
  float sceneFadeDuration = 0.15F;
  Ref<ManagerObject> object;
  std::string mainSceneName;
  Ref<Controller> mainController;
  std::vector<Ref<Controller>> controllers;  ///< The last is the top.
  // Holds the latest request for each name. A registered screen shares ownership of its entry, so
  // replacing or erasing it here does not take the data from that screen.
  std::map<std::string, std::shared_ptr<SceneData>> sceneData;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  std::shared_ptr<SceneLoad> asyncLoad;  ///< Set while it waits for its fade-out.

  Signal<const std::string&> onSceneLoadStart;
  Signal<Controller&> onSceneLoaded;
  Signal<Controller&> onSceneAdded;
  Signal<Controller&> onSceneHidden;
};
const RunLocal<State> state;

// The callers check this before they change anything, so an unknown name leaves the present stack
// as it was.
bool CheckSceneExists(const std::string& sceneName) {
  if (Scenes::IsRegistered(sceneName)) return true;
  Log::Error("There is no screen named '{}'", sceneName);
  return false;
}

// An entry is created for a screen that registers without having been requested, such as one the
// run starts with.
std::shared_ptr<SceneData> GetSceneData(const std::string& sceneName, bool createIfMissing) {
  const auto entry = state->sceneData.find(sceneName);
  if (entry != state->sceneData.end()) return entry->second;
  if (!createIfMissing) return nullptr;
  return state->sceneData[sceneName] = std::make_shared<SceneData>();
}

void AddSceneData(const std::string& sceneName, SceneData data) {
  if (state->sceneData.contains(sceneName)) {
    Log::Warning(
        "A scene data for scene '{}' already exist. This might lead to errors. Did you load 1 scene multiple times?",
        sceneName);
  }
  state->sceneData[sceneName] = std::make_shared<SceneData>(std::move(data));
}

std::shared_ptr<SceneLoad> StartLoad(const std::string& sceneName, LoadSceneMode mode, bool holdBack = false) {
  // Finished loads are dropped, which leaves the ones that `BeginMainScreen` can still withdraw.
  std::erase_if(state->loads, [](const auto& load) { return load->IsDone(); });
  return state->loads.emplace_back(Scenes::Load(sceneName, mode, holdBack));
}

/// Forgets all about the old stack. A screen still on its way would come up without its data, so it is withdrawn.
void BeginMainScreen(const std::string& sceneName, std::any data) {
  for (const auto& load : std::exchange(state->loads, {})) load->Cancel();
  state->asyncLoad = nullptr;
  // The callbacks are cleared in the shared data, not just forgotten with the map, because old
  // screens still hold it and may yet finish a show or hide.
  for (const auto& [name, old] : std::exchange(state->sceneData, {})) old->onShown = old->onHidden = nullptr;
  AddSceneData(sceneName, {.data = std::move(data)});
}

int TopSortOrder() {
  const Controller* top = Manager::TopController();
  const auto data = top ? GetSceneData(top->SceneName(), false) : nullptr;
  return data ? data->canvasSortOrder : 0;
}

bool IsStacked(const Controller& screen) {
  const auto& stack = state->controllers;
  return std::any_of(stack.begin(), stack.end(), [&](const auto& entry) { return entry.Get() == &screen; });
}

void PresentMainScreen(Controller& screen) {
  if (screen.camera) {
    Manager::Object().ToggleBackgroundCamera(false);
    // When the camera's object is destroyed, this component turns the background camera on again.
    screen.camera->Object().GetOrAdd<ActivateManagerCameraOnDestroy>();
  }
  state->mainController = screen;
  Manager::Object().FadeInScene();
  state->onSceneLoaded.Raise(screen);
}

}  // namespace

void Manager::Load(const std::string& sceneName, std::any data) {
  if (!CheckSceneExists(sceneName)) return;
  BeginMainScreen(sceneName, std::move(data));
  // Set before the fade, because `OnFadedOut` loads whatever name stands here when the fade ends.
  state->mainSceneName = sceneName;
  Object().FadeOutScene();
  state->onSceneLoadStart.Raise(sceneName);
}

Task<> Manager::LoadAsync(std::string sceneName, std::any data, Callback<> onSceneLoaded,
                          Callback<void(float)> onProgressUpdate, int minimumLoadTimeMilisec) {
  if (!CheckSceneExists(sceneName)) co_return;
  if (state->asyncLoad) Log::Exception("Loading multiple scenes async at the same time is not supported.");
  BeginMainScreen(sceneName, std::move(data));
  // Held back, the scene loads but does not come up until `OnFadedOut` calls `AllowActivation`.
  const auto load = state->asyncLoad = StartLoad(sceneName, LoadSceneMode::Single, true);
  state->onSceneLoadStart.Raise(sceneName);

  // `BeginMainScreen` clears `asyncLoad`, so a newer main screen also ends this loop.
  while (state->asyncLoad == load && load->Progress() < SceneLoad::kReadyProgress) {
    onProgressUpdate(load->Progress());
    co_await RealSeconds(kProgressPollSeconds);
  }
  // This wait follows the loading instead of overlapping it: with 500, a load of 2 seconds takes
  // 2.5 in all. The check for a later load has to come after it, as one may start meanwhile.
  if (minimumLoadTimeMilisec > 0) co_await RealSeconds(minimumLoadTimeMilisec / 1000.0);
  if (state->asyncLoad != load) co_return;  // A later load has taken over.

  // Runs before the fade-out, while the new scene is still held back.
  Guarded(onSceneLoaded);
  state->mainSceneName = sceneName;
  Object().FadeOutScene();
}

void Manager::Add(const std::string& sceneName, std::any data, Callback<> onShown, Callback<> onHidden) {
  if (!CheckSceneExists(sceneName)) return;
  // Raised from the request on, so that it covers the loading too.
  Object().ShieldOn();
  // The new canvas sorts one step above the top screen: with a step of 10 and a top at 20, it gets
  // 30.
  AddSceneData(sceneName, {.data = std::move(data),
                           .onShown = std::move(onShown),
                           .onHidden = std::move(onHidden),
                           .loadSceneMode = LoadSceneMode::Additive,
                           .canvasSortOrder = TopSortOrder() + Object().LayerSortOrderAddedEachCanvas()});
  StartLoad(sceneName, LoadSceneMode::Additive);
}

void Manager::Close(const Ref<Controller>& sender) {
  Controller* screen = sender.Get();
  if (screen == MainController()) return Log::Info("Only added scene can be closed.");
  if (!screen || !IsStacked(*screen)) {
    Log::Error("Close failed. Scene {} is already closed, this can lead to error.",
               screen ? screen->Object().Name() : "null");
    // Its scene is going, so a hide would never end and lower the shield.
    if (!screen || screen->hasBeenHidden) return;
  }
  // Leaves the stack before the animation starts, so `TopController` already gives a remaining
  // screen while this one hides. A screen that was not stacked but has not been hidden either also
  // gets here.
  std::erase(state->controllers, Ref<Controller>(screen));
  Object().ShieldOn();
  screen->Hide();
}

void Manager::Register(Controller& screen) {
  const std::string sceneName = screen.SceneName();
  // With no earlier request for a main screen, the first to register takes that place.
  if (state->mainSceneName.empty()) state->mainSceneName = sceneName;
  if (state->mainSceneName == sceneName) state->mainController = screen;

  // The local copy keeps the data alive through `OnActive`, whatever that does to the screen.
  const auto data = screen.sceneData = GetSceneData(sceneName, true);
  // A scene loaded singly replaces the others, so the stack starts over with it.
  if (data->loadSceneMode == LoadSceneMode::Single) state->controllers.clear();
  state->controllers.emplace_back(screen);

  // The canvases come first because the shield depends on their sort order, and both are ready
  // when `OnActive` runs.
  screen.SetupCanvas(data->canvasSortOrder);
  screen.CreateShield();
  Guarded([&] { screen.OnActive(data->data); });
  if (!IsStacked(screen)) return;  // It closed itself.

  // A screen that stands alone is presented by the fade instead of its own `Show`; its `OnShown`
  // then comes from `OnFadedIn`.
  if (Stack().size() == 1) return PresentMainScreen(screen);
  Object().ShieldOn();  // Again: one that was asked for while another closed has seen the shield go down since.
  screen.Show();
  state->onSceneAdded.Raise(screen);
}

// The screens' own code is guarded in these steps, so that a failure there cannot leave the shield up.

void Manager::OnShown(Controller& screen) {
  Guarded([&] { screen.OnShown(); });
  Guarded(screen.sceneData->onShown);
  Object().ShieldOff();
}

void Manager::OnHidden(Controller& screen) {
  // Closing a screen again during its hide animation can bring it here twice; the second time does
  // nothing.
  if (std::exchange(screen.hasBeenHidden, true)) return;
  // The entry may by now belong to the same popup, opened again.
  if (GetSceneData(screen.SceneName(), false) == screen.sceneData) state->sceneData.erase(screen.SceneName());
  Guarded([&] { screen.OnHidden(); });
  Guarded(screen.sceneData->onHidden);
  state->onSceneHidden.Raise(screen);
  // Follows everything that uses `screen`, whose scene goes with this call.
  Scenes::Unload(screen.Object().GetScene());
  if (Controller* top = TopController()) Guarded([top] { top->OnReFocus(); });
  Object().ShieldOff();
}

void Manager::OnFadedOut() {
  Controller* leaving = MainController();
  // A main screen cannot be closed, so the end of the fade-out is where it hears `OnHidden`. The
  // flag keeps a second fade from repeating it.
  if (leaving && !std::exchange(leaving->hasBeenHidden, true)) Guarded([leaving] { leaving->OnHidden(); });
  // After `LoadAsync` the scene is waiting and only needs its release; after `Load` the loading
  // starts here.
  if (const auto load = std::exchange(state->asyncLoad, nullptr)) return load->AllowActivation();
  StartLoad(state->mainSceneName, LoadSceneMode::Single);
}

void Manager::OnFadedIn() {
  if (Controller* main = MainController()) Guarded([main] { main->OnShown(); });
}

Controller* Manager::TopController() {
  // Screens destroyed without `Close` leave empty references behind, which must go before the last
  // entry can count as the top.
  std::erase_if(state->controllers, [](const Ref<Controller>& screen) { return !screen; });
  return state->controllers.empty() ? nullptr : state->controllers.back().Get();
}

Controller* Manager::MainController() { return state->mainController.Get(); }

std::vector<Controller*> Manager::Stack() {
  std::vector<Controller*> stack;
  for (const auto& screen : state->controllers) {
    if (screen) stack.push_back(screen.Get());
  }
  return stack;
}

ManagerObject& Manager::Object() {
  // Made on first use, and again if it was destroyed. Under the persistent root it outlives the
  // change of main screens.
  if (!state->object) {
    state->object = Template::Load(kManagerObjectPath).Instantiate<ManagerObject>(&Scenes::Persistent().Root());
  }
  return *state->object;
}

float Manager::SceneFadeDuration() { return state->sceneFadeDuration; }
void Manager::SetSceneFadeDuration(float seconds) { state->sceneFadeDuration = seconds; }
Color Manager::ShieldColor() { return state->shieldColor; }
void Manager::SetShieldColor(Color color) { state->shieldColor = color; }

Signal<const std::string&>& Manager::OnSceneLoadStart() { return state->onSceneLoadStart; }
Signal<Controller&>& Manager::OnSceneLoaded() { return state->onSceneLoaded; }
Signal<Controller&>& Manager::OnSceneAdded() { return state->onSceneAdded; }
Signal<Controller&>& Manager::OnSceneHidden() { return state->onSceneHidden; }

}  // namespace shelfwise
