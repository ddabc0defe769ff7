/// Scenes: trees of objects that are built by name, and loaded and unloaded whole.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "engine/signal.h"

namespace shelfwise {

enum class LoadSceneMode { Single, Additive };

class Scene final : public Owner {
 public:
  const std::string& Name() const { return root->Name(); }
  SceneObject& Root() const { return *root; }

 private:
  friend class Scenes;
  explicit Scene(std::string name);
  void Build(const std::function<void(Scene&)>& builder);

  std::unique_ptr<SceneObject> root;
};

/// A load that has been asked for.
class SceneLoad {
 public:
  static constexpr float kReadyProgress = 0.9F;

  /// 0 until the next frame, `kReadyProgress` while held back, then 1.
  float Progress() const { return progress; }
  bool IsDone() const { return progress == 1; }
  void AllowActivation() { heldBack = false; }
  /// Withdraws a load that has not happened yet.
  void Cancel() { cancelled = true; }

 private:
  friend class Scenes;
  std::string name;
  LoadSceneMode mode = LoadSceneMode::Single;
  bool heldBack = false;
  bool cancelled = false;
  float progress = 0;
};

class Scenes {
 public:
  static void Register(std::string name, std::function<void(Scene&)> builder);
  static bool IsRegistered(const std::string& name);

  /// Loads happen at the start of the next frame, in the order asked. A single load first unloads every other scene.
  /// An unknown name is logged and changes nothing.
  static std::shared_ptr<SceneLoad> Load(std::string name, LoadSceneMode mode = LoadSceneMode::Single,
                                         bool holdBack = false);
  /// At the end of the frame. Asking twice is harmless.
  static void Unload(Scene& scene);
  /// Raised when a scene has been built and woken.
  static Signal<Scene&, LoadSceneMode>& OnLoaded();

  /// The scene that is never unloaded.
  static Scene& Persistent();
  /// The last one loaded singly; the persistent one when there is none.
  static Scene& Active();
  /// The persistent scene, then the others in the order loaded.
  static std::vector<Scene*> All();
  static int ObjectCount();

  /// The first `T` in any scene, on inactive objects too, or null. It searches: keep the answer.
  template <class T>
  static T* FindComponent() {
    for (Scene* scene : All()) {
      if (T* found = scene->Root().GetInChildren<T>()) return found;
    }
    return nullptr;
  }

 private:
  friend class Player;
  friend class detail::World;
  static void RunLoads();
  static void Activate(const SceneLoad& load);
  static void UnloadAll(bool persistentToo);
  static void Forget(Scene& scene);
};

}  // namespace shelfwise
