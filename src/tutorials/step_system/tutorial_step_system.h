/// The registry of tutorial steps that code drives by id.
///
///     TutorialStepSystem::Create<HintStep>("swipe")->SetNodes(from, to).SetVelocity(500).Start();
///     TutorialStepSystem::Kill<HintStep>("swipe");
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tutorials/step_system/step.h"

namespace shelfwise {

class Camera;
class CanvasTutorial;

/// An operation by an id that is not registered does nothing.
class TutorialStepSystem {
 public:
  template <class T>
  static std::shared_ptr<T> Create(const std::string& id) {
    return AppendStep<T>(id, std::make_shared<T>());
  }

  /// Answers a killed `T`, with the settings it had, in place of `step` when there is one. With an id that is taken,
  /// `step` comes back unregistered and cannot be started.
  template <class T>
  static std::shared_ptr<T> AppendStep(const std::string& id, std::shared_ptr<Step> step) {
    step->SetId(id);
    if (HasStep(*step)) return std::dynamic_pointer_cast<T>(step);
    if (const auto pooled = TryGetPoolStep<T>()) {
      step = pooled;
      step->SetId(id);
    } else {
      Steps().push_back(step);
    }
    step->InitStep();
    return std::dynamic_pointer_cast<T>(step);
  }

  /// The first killed `T`, or null.
  template <class T>
  static std::shared_ptr<T> TryGetPoolStep() {
    for (const auto& step : All<T>()) {
      if (step->IsKill()) return step;
    }
    return nullptr;
  }

  /// Whether a registered step has the same id; warns when one has.
  static bool HasStep(const Step& step);

  template <class T>
  static std::shared_ptr<T> GetStep(const std::string& id) {
    for (const auto& step : All<T>()) {
      if (step->Id() == id) return step;
    }
    return nullptr;
  }

  template <class T>
  static void Start(const std::string& id) {
    if (const auto step = GetStep<T>(id)) step->Start();
  }
  template <class T>
  static void Stop(const std::string& id) {
    if (const auto step = GetStep<T>(id)) step->Stop();
  }
  template <class T>
  static void Play(const std::string& id) {
    if (const auto step = GetStep<T>(id)) step->Play();
  }
  template <class T>
  static void Pause(const std::string& id) {
    if (const auto step = GetStep<T>(id)) step->Pause();
  }
  template <class T>
  static void Kill(const std::string& id) {
    if (const auto step = GetStep<T>(id)) step->Kill();
  }

  template <class T>
  static void StopAll() {
    for (const auto& step : All<T>()) step->Stop();
  }
  template <class T>
  static void KillAll() {
    for (const auto& step : All<T>()) step->Kill();
  }

  /// Null when there is none.
  static Camera* CameraMain();
  /// Made on first use.
  static CanvasTutorial& GetCanvasTutorial();

 private:
  static std::vector<std::shared_ptr<Step>>& Steps();

  template <class T>
  static std::vector<std::shared_ptr<T>> All() {
    std::vector<std::shared_ptr<T>> all;
    for (const auto& step : Steps()) {
      if (auto typed = std::dynamic_pointer_cast<T>(step)) all.push_back(std::move(typed));
    }
    return all;
  }
};

}  // namespace shelfwise
