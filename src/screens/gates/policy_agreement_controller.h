/// A main screen that asks the player to accept the privacy policy before the first stage.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

/// The shipped start-up does not open it.
class PolicyAgreementController : public Controller {
 public:
  static constexpr char POLICYAGREEMENT_SCENE_NAME[] = "PolicyAgreement";
  static constexpr char PREF_HAS_ACCEPTED_POLICY[] = "HasAcceptedPolicy";

  static bool HasAcceptedPolicy();

  std::string SceneName() const override { return POLICYAGREEMENT_SCENE_NAME; }
  void OnKeyBack() override {}

  void OnAccept();
};

void BuildPolicyAgreement(Scene& scene);

}  // namespace shelfwise
