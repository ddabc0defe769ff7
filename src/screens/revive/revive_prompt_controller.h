/// The prompt for a board with no move left: go on with a shuffle that is owned, bought or earned.
#pragma once

#include <map>
#include <optional>

#include "playerdata/inventory/items_id.h"
#include "screens/revive/revive_prompt_base.h"

namespace shelfwise {

class Text;

class RevivePromptController : public RevivePromptBase {
 public:
  static constexpr char REVIVEPROMPT_SCENE_NAME[] = "RevivePrompt";
  static constexpr int _reviveCoinCost = 800;
  /// The powerup that coins buy and the advertisement grants.
  static constexpr auto adPowerup = ItemsId::PU_Shuffle;

  /// All start inactive, and one is shown.
  Ref<SceneObject> wandButton;
  Ref<SceneObject> shuffleButton;
  Ref<SceneObject> transformButton;
  Ref<SceneObject> watchAdButton;
  /// Shown while the powerup on offer has to be bought.
  std::vector<Ref<SceneObject>> priceTag;
  /// Says where the powerup on offer comes from.
  Ref<Text> offerText;

  std::string SceneName() const override { return REVIVEPROMPT_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  /// The player may have been to the shop meanwhile.
  void OnReFocus() override { ChooseOffer(); }
  void OnHidden() override;

  void OnGiveUpButton() override;
  void OnReviveButton() override;

 private:
  void ChooseOffer();
  void ShowOffer() const;
  void BuyPowerup() const;
  void OnAdEnded(bool granted);

  std::map<std::string, Ref<SceneObject>> _powerupToButtonMap;
  /// None while the advertisement is on offer.
  std::optional<std::string> _powerupToUse;
  std::optional<int> _powerupPrice;
};

void BuildRevivePrompt(Scene& scene);

}  // namespace shelfwise
