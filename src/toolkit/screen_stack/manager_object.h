/// The screen stack's lasting object: the input shield, the fade, the shared cameras and the back key.
#pragma once

#include "engine/scene_object.h"

namespace shelfwise {

class Camera;
class SceneTransitionShield;

class ManagerObject : public Component {
 public:
  enum class State { SHIELD_OFF, SHIELD_ON, SHIELD_FADE_IN, SHIELD_FADE_OUT, SCENE_LOADING };

  /// Swallows every touch while it is active.
  Ref<SceneObject> inputShield;
  Ref<SceneTransitionShield> sceneTransitionShield;
  /// Draws while no main screen brings a camera of its own.
  Ref<SceneObject> backgroundCamera;
  Ref<Camera> uiCamera;
  int _layerSortOrderAddedEachCanvas = 10;
  bool createPersistentEventSystem = true;

  bool ShieldActive() const { return shieldActive; }
  void SetShieldActive(bool active);
  State GetState() const { return m_State; }
  int LayerSortOrderAddedEachCanvas() const { return _layerSortOrderAddedEachCanvas; }
  /// Given to every screen canvas that has no camera.
  Camera* UICamera() const { return uiCamera.Get(); }

  /// For popups. Both do nothing during a fade or a load, which have the shield to themselves.
  void ShieldOn();
  void ShieldOff();
  void FadeInScene();
  void FadeOutScene();
  void ToggleBackgroundCamera(bool active);

 protected:
  void Awake() override;
  void Update() override;

 private:
  Task<> AfterFade(void (ManagerObject::*step)());
  void OnFadedIn();
  void OnFadedOut();

  State m_State = State::SHIELD_OFF;
  bool shieldActive = false;
  TaskHandle fadeOut;
};

}  // namespace shelfwise
