/// The popup that offers a life for coins or for an advertisement.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

struct ShopItemData;

/// Its data is a `Context`, or nothing.
class PopupOutOfLifeController : public Controller {
 public:
  static constexpr char POPUPOUTOFLIFE_SCENE_NAME[] = "PopupOutOfLife";

  struct Context {
    /// Once the life is there, the current stage opens; otherwise the popup only closes.
    bool OpenGameOnGettingLife = false;
  };

  const ShopItemData* _lifeTicketShopData = nullptr;

  /// Opens the popup for a player who is on the way into a stage.
  static void ShowBeforeStage();

  std::string SceneName() const override { return POPUPOUTOFLIFE_SCENE_NAME; }
  void OnActive(const std::any& data) override;

  void OnBuyButton();
  void OnWatchAdsButton();

 private:
  void OnAdEnded(bool granted);
  void MoveOn(bool showAd);
  static void LoadGame(bool showAd);

  Context _context;
  bool gotLife = false;
};

void BuildPopupOutOfLife(Scene& scene);

}  // namespace shelfwise
