/*
 * Presents one received item and, on OK, sends its icon in an arc to the powerup's button, which
 * unlocks as the icon lands. `Setup` has to come first, since it stores the context and finds the
 * thumbnail that the flight moves. The context's `onOk` then lets the owner carry on, and the
 * dialog destroys itself.
 */
#include "board/powerups/interface/dialog_unlock_powerup.h"

#include "board/controller/game_sort_manager.h"
#include "board/powerups/interface/icon_jump.h"
#include "board/powerups/interface/powerup_use_button.h"
#include "content/asset_load_wrapper.h"
#include "content/shop/shop_item_data.h"
#include "engine/interface/rect_transform.h"
#include "engine/interface/text.h"
#include "engine/scene_object.h"
#include "playerdata/inventory/items_id.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/audio/audio_manager.h"
#include "widgets/currency/currency_display.h"
#include "widgets/popups/item_received_thumbnail.h"

namespace shelfwise {
namespace {

constexpr float kFlightSeconds = 0.6F;
constexpr float kArrivalScale = 0.3F;
constexpr float kJumpPowerUpward = 0.5F;
constexpr float kJumpPowerDownward = 1;

// Names no destination, so OK skips the flight.
DialogUnlockPowerup::Context SampleContext() {
  return {.ItemReceiveData = {{{.ItemId = ItemsId::PU_MatchWand, .Amount = 1}}},
          .PopupData = {PopupType::OK, "Unlock", std::string()}};
}

}  // namespace

void DialogUnlockPowerup::Setup(std::optional<Context> context) {
  _context = context ? std::move(*context) : SampleContext();
  _itemReceivedDisplay->Setup(_context.ItemReceiveData);
  // Exists only once the display has been set up, and needs a context with at least one item.
  _powerupItemThumbnail = _itemReceivedDisplay->CreatedItems.at(0);
  for (const Ref<SimpleAnimObject>& anim : _showAnimObjects) anim->Show();
  title->SetText(_context.PopupData.title);
  const ShopItemData* offer = AssetLoadWrapper::LoadShopItemData(_context.ItemReceiveData.ItemStacks.front().ItemId);
  powerupName->SetText(offer ? offer->Title : "");
  description->SetText(_context.PopupData.text);
}

void DialogUnlockPowerup::OnOkButton() {
  // A tap that comes too early is not recorded, so a later one still works; after an accepted tap
  // the rest are ignored.
  if (!GameSortManager::Instance()->FinishedGameStartAnim() || m_OkTapped) return;
  m_OkTapped = true;
  _powerupItemThumbnail->Object().SetParent(&Object());  // Out of the card, which shrinks away.
  for (const Ref<SimpleAnimObject>& anim : _hideAnimObjects) anim->Hide();
  FlyToButton();
}

Task<> DialogUnlockPowerup::FlyToButton() {
  if (const Ref<RectTransform> destination = _context.DestinationPowerup) {
    SceneObject& thumbnail = _powerupItemThumbnail->Object();
    const Vec3 target = destination->Object().Position();
    // A target higher than the icon gets half the power: 0.5 * 260 = 130 units of arc before
    // canvas scaling, against 260 for one level with it or below.
    const float power = target.y > thumbnail.Position().y ? kJumpPowerUpward : kJumpPowerDownward;
    JumpIcon(thumbnail, target, power, kFlightSeconds);
    tween::Scale(thumbnail, kArrivalScale, kFlightSeconds).SetEase(Ease::InQuad);
    // As long as the jump and the shrinking, so that the sparkle and the unlocking fall on the
    // arrival.
    co_await GameSeconds(kFlightSeconds);
    _unlockEffect.Instantiate(&destination->Object());
    destination->Object().Get<PowerupUseButton>()->UnlockAnim();
  }
  // Runs before the object goes, as the callback is held in `_context`. For `PowerupUnlocker` this
  // is where the next dialog opens.
  _context.PopupData.onOk();
  AudioManager::Instance().PlaySfx("single_coin", CurrencyDisplay::kCoinSoundScale);
  Object().Destroy();
}

}  // namespace shelfwise
