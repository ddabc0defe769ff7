/// The coin shop as a popup, with what the player was short of at the top.
#pragma once

#include <string>
#include <vector>

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class Button;

class ShopPopupController : public Controller {
 public:
  static constexpr auto SHOPPOPUP_SCENE_NAME = "ShopPopup";

  enum class SortScenario { Default = 0, BuyBooster = 1, BuyPowerup = 2 };

  struct Context {
    ShopPopupController::SortScenario SortScenario = SortScenario::Default;
    /// Where the shop was opened from: usually the id of the item that was missing.
    std::string ContextTrackingName;
  };

  using Entries = std::vector<Ref<SceneObject>>;
  /// The entries that each scenario shows, in order.
  Entries _showDefault;
  Entries _showBuyBooster;
  Entries _showBuyPowerup;
  Entries _hiddenShopItems;
  Ref<Button> _seeMoreButton;

  std::string SceneName() const override { return SHOPPOPUP_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnSeeMoreButton();

 protected:
  void Start() override;

 private:
  const Entries& ScenarioEntries() const;

  Context _context;
};

}  // namespace shelfwise
