/// The base of every screen: one sits on the root of each screen's scene.
#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_object.h"
#include "toolkit/screen_stack/scene_animation.h"

namespace shelfwise {

class Camera;
class Canvas;
struct SceneData;

/// A screen's life: `OnActive`, `OnShown`, any number of `OnReFocus`, `OnHidden`. Everything below the root has had
/// its `Awake` and `OnEnable`, but not its `Start`, when `OnActive` is called.
class Controller : public Component {
 public:
  /// Plays a popup's show and hide. Left empty, it is the first one found in the screen.
  Ref<SceneAnimation> sceneAnimation;
  /// Left empty, it is filled with every canvas of the screen. A screen needs at least one.
  std::vector<Ref<Canvas>> canvases;
  /// A main screen's own camera, which replaces the background camera while the screen lives.
  Ref<Camera> camera;
  /// A popup's own animated dimming, in place of the plain one.
  Ref<SceneAnimation> customShield;
  /// Has no effect but an authoring error: fill `canvases`.
  Ref<Canvas> deprecatedCanvas;

  virtual std::string SceneName() const = 0;
  /// What the caller of `Load` or `Add` passed. `std::any_cast<Context>(&data)` is null when that was nothing.
  virtual void OnActive(const std::any& /*data*/) {}
  virtual void Show();
  virtual void OnHidden() {}
  virtual void OnShown() {}
  /// Closes the screen. One that must stay overrides this with an empty body.
  virtual void OnKeyBack();
  /// The screen above this one has closed.
  virtual void OnReFocus() {}

  /// The first of `canvases`, or null.
  Canvas* GetCanvas() const;
  void SetCanvas(Canvas& canvas);
  /// Null until the screen has registered.
  const SceneData* GetSceneData() const { return sceneData.get(); }

 protected:
  /// Registers the screen, which calls `OnActive`. An override calls this first.
  void Awake() override;
  void OnValidate() override;

 private:
  friend class Manager;

  void Hide();
  void SetupCanvas(int sortingOrder);
  void CreateShield();
  /// True when it filled `sceneAnimation`.
  bool FindSceneAnimation();

  std::shared_ptr<SceneData> sceneData;
  bool hasBeenHidden = false;
};

}  // namespace shelfwise
