#include "toolkit/screen_stack/manager_object.h"

#include "engine/input.h"
#include "engine/template.h"
#include "toolkit/screen_stack/manager.h"
#include "toolkit/screen_stack/scene_transition_shield.h"
#include "toolkit/screen_stack/screen_stack_templates.h"

namespace shelfwise {

void ManagerObject::Awake() {
  Object().KeepAcrossScenes();
  if (createPersistentEventSystem) Template::Load(kPersistentEventSystemPath).Instantiate().KeepAcrossScenes();
}

void ManagerObject::Update() {
  if (!Input::KeyDown(Key::Escape) || shieldActive) return;
  if (Controller* top = Manager::TopController()) top->OnKeyBack();
}

void ManagerObject::SetShieldActive(bool active) {
  inputShield->SetActive(active);
  shieldActive = active;
}

void ManagerObject::ShieldOn() {
  if (m_State != State::SHIELD_OFF) return;
  m_State = State::SHIELD_ON;
  SetShieldActive(true);
}

void ManagerObject::ShieldOff() {
  if (m_State != State::SHIELD_ON) return;
  m_State = State::SHIELD_OFF;
  SetShieldActive(false);
}

void ManagerObject::FadeInScene() {
  if (Manager::SceneFadeDuration() <= 0) {
    sceneTransitionShield->Clear();  // Fades may have been turned off since the fade-out.
    return OnFadedIn();
  }
  SetShieldActive(true);
  sceneTransitionShield->Hide();
  m_State = State::SHIELD_FADE_IN;
  StartRoutine(AfterFade(&ManagerObject::OnFadedIn));
}

void ManagerObject::FadeOutScene() {
  fadeOut.Cancel();  // Two fades would load the newest screen twice.
  if (Manager::SceneFadeDuration() <= 0) return OnFadedOut();
  SetShieldActive(true);
  sceneTransitionShield->Show();
  m_State = State::SHIELD_FADE_OUT;
  fadeOut = StartRoutine(AfterFade(&ManagerObject::OnFadedOut));
}

Task<> ManagerObject::AfterFade(void (ManagerObject::*step)()) {
  co_await RealSeconds(Manager::SceneFadeDuration());
  (this->*step)();
}

void ManagerObject::OnFadedIn() {
  m_State = State::SHIELD_OFF;
  SetShieldActive(false);
  Manager::OnFadedIn();
}

void ManagerObject::OnFadedOut() {
  m_State = State::SCENE_LOADING;
  Manager::OnFadedOut();
}

void ManagerObject::ToggleBackgroundCamera(bool active) {
  if (backgroundCamera) backgroundCamera->SetActive(active);
}

}  // namespace shelfwise
