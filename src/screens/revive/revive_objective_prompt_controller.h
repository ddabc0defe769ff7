/// The prompt for an attempt whose time or moves ran out: more of them for an advertisement.
#pragma once

#include "ads/mediation/ad_placement.h"
#include "screens/revive/revive_prompt_base.h"

namespace shelfwise {

class Text;

class ReviveObjectivePromptController : public RevivePromptBase {
 public:
  static constexpr char REVIVEOBJECTIVEPROMPT_SCENE_NAME[] = "ReviveObjectivePrompt";

  /// Both start inactive, and the one that ran out is shown.
  Ref<SceneObject> timeObjectiveGroup;
  Ref<SceneObject> moveObjectiveGroup;
  Ref<Text> titleText;

  std::string SceneName() const override { return REVIVEOBJECTIVEPROMPT_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnHidden() override;

  void OnGiveUpButton() override;
  void OnReviveButton() override;

 private:
  void OnAdEnded(bool granted);

  bool _revive = false;
  AdPlacement::Type adPlacement = AdPlacement::Revive_AddMove_Rewarded_207;
};

void BuildReviveObjectivePrompt(Scene& scene);

}  // namespace shelfwise
