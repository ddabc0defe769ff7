/*
 * Keeps the scenes of a run and turns requests to load them into built trees. Load only queues a
 * request; RunLoads takes the queue in order and hands each one that is ready to Activate, which
 * builds the scene and then raises the signal. Builders, scenes and requests share one run-local
 * state, and Forget is where a scene leaves it.
 */
#include "engine/scene.h"

#include <map>
#include <utility>

#include "engine/run_local.h"
#include "engine/world.h"

namespace shelfwise {
namespace {

struct State {
  detail::World& world = detail::World::Get();  // Made first, so that it outlasts every object.
  std::map<std::string, std::function<void(Scene&)>> builders;
  std::unique_ptr<Scene> persistent;
  std::vector<std::unique_ptr<Scene>> loaded;
  // Does not own the scene; Active falls back to the persistent one when this is empty.
  Ref<Scene> active;
  std::vector<std::shared_ptr<SceneLoad>> loads;
  Signal<Scene&, LoadSceneMode> onLoaded;
};
const RunLocal<State> state;

}  // namespace

// Only the root knows its scene; objects below reach it through their parents.
Scene::Scene(std::string name) : root(new SceneObject(std::move(name), nullptr)) { root->scene = this; }

void Scene::Build(const std::function<void(Scene&)>& builder) {
  // Set before the builder runs, so that components added by it stay asleep until FinishBuilding
  // clears the flag.
  root->building = true;
  Guarded([&] { builder(*this); });
  root->FinishBuilding();
}

void Scenes::Register(std::string name, std::function<void(Scene&)> builder) {
  state->builders[std::move(name)] = std::move(builder);
}

bool Scenes::IsRegistered(const std::string& name) { return state->builders.contains(name); }

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, LoadSceneMode mode, bool holdBack) {
  auto load = std::make_shared<SceneLoad>();
  load->name = std::move(name);
  load->mode = mode;
  load->heldBack = holdBack;
  return state->loads.emplace_back(load);
}

void Scenes::Unload(Scene& scene) { scene.Root().Destroy(); }
Signal<Scene&, LoadSceneMode>& Scenes::OnLoaded() { return state->onLoaded; }

Scene& Scenes::Persistent() {
  if (!state->persistent) state->persistent.reset(new Scene("Persistent"));
  return *state->persistent;
}

Scene& Scenes::Active() { return state->active ? *state->active : Persistent(); }

std::vector<Scene*> Scenes::All() {
  std::vector<Scene*> all{&Persistent()};
  for (const auto& scene : state->loaded) all.push_back(scene.get());
  return all;
}

int Scenes::ObjectCount() { return state->world.objectCount; }

void Scenes::RunLoads() {
  auto& loads = state->loads;
  const std::size_t count = loads.size();  // One asked for by a waking scene waits for the next frame.
  for (std::size_t i = 0; i < count; ++i) {
    // A copy of the pointer, because a builder run by Activate may call Load and so reallocate the
    // list.
    const auto load = loads[i];
    if (load->cancelled) continue;
    load->progress = load->heldBack ? SceneLoad::kReadyProgress : 1;
    // A load still held back has progress 0.9, so it is not done, stays in the list and is looked
    // at again next time.
    if (load->IsDone()) Activate(*load);
  }
  std::erase_if(loads, [](const auto& load) { return load->IsDone() || load->cancelled; });
}

void Scenes::Activate(const SceneLoad& load) {
  // Checked before anything is unloaded, so an unknown name leaves the present scenes alone.
  if (!IsRegistered(load.name)) {
    Log::Error("There is no scene named '{}'", load.name);
    return;
  }
  if (load.mode == LoadSceneMode::Single) UnloadAll(false);
  Scene& scene = *state->loaded.emplace_back(new Scene(load.name));
  // Set before the build, so that the builder and the components it wakes already see this scene
  // as the active one. An additive load leaves the active scene as it was.
  if (load.mode == LoadSceneMode::Single) state->active = scene;
  scene.Build(state->builders.at(load.name));
  state->onLoaded.Raise(scene, load.mode);
}

void Scenes::UnloadAll(bool persistentToo) {
  // Collected first, so that the destruction does not run over a list from which Forget erases.
  std::vector<Ref<SceneObject>> roots;
  for (const auto& scene : state->loaded) roots.emplace_back(scene->Root());
  detail::World::DestroyNow(roots);
  if (persistentToo && state->persistent) detail::World::DestroyNow({state->persistent->Root()});
}

void Scenes::Forget(Scene& scene) {
  if (state->persistent.get() == &scene) state->persistent = nullptr;
  for (auto place = state->loaded.begin(); place != state->loaded.end(); ++place) {
    if (place->get() != &scene) continue;
    const auto removed = std::move(*place);  // Out of the list before its objects are deleted.
    state->loaded.erase(place);
    // `removed` deletes the scene on the way out. The loop must not go on, since the erase has
    // invalidated `place`.
    return;
  }
}

}  // namespace shelfwise
