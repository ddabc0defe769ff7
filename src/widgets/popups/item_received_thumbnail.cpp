/*
 * `Setup` puts the finished look in place, and `Show` replays it as a count from 0. A bonus
 * follows as a toast and a second count.
 */
#include "widgets/popups/item_received_thumbnail.h"

#include "content/asset_load_wrapper.h"
#include "engine/interface/image.h"
#include "playerdata/inventory/items_id.h"
#include "toolkit/animation/simple_anim_object.h"
#include "widgets/numbers/number_incremental_display.h"
#include "widgets/popups/item_receive_toast.h"

namespace shelfwise {
namespace {

constexpr char kHoursFormat[] = "{0:0}h";

}  // namespace

void ItemReceivedThumbnail::Setup(ItemStack stack) {
  itemStack = std::move(stack);
  SetCustomIcon(itemStack.ItemId);
  if (!amountDisplay) return;
  // Hours instead of pieces: 2 reads "2h" for unlimited life and "x2" by default for the rest. The
  // format has to be set before `JumpTo`, which writes the text with it.
  amountDisplay->DisplayFormat = itemStack.ItemId == ItemsId::UnlimitedLife ? kHoursFormat : amountTextFormat;
  amountDisplay->JumpTo(static_cast<float>(itemStack.Amount));
}

void ItemReceivedThumbnail::Show() {
  anim->Show();
  if (amountDisplay) {
    // `SetValue` counts from the value on display, which `Setup` left at the full amount.
    amountDisplay->JumpTo(0);
    amountDisplay->SetValue(static_cast<float>(itemStack.Amount));
  }
  if (itemStack.BonusAmount > 0) StartRoutine(ShowBonus());
}

void ItemReceivedThumbnail::SetCustomIcon(std::string_view iconId) {
  icon->SetPicture(AssetLoadWrapper::LoadItemIcon(iconId));
}

Task<> ItemReceivedThumbnail::ShowBonus() {
  // By default slightly longer than the first count, which takes one second, so that the bonus
  // arrives after it has ended.
  co_await RealSeconds(_delayShowBonusAmount);
  bonusToastTemplate.Instantiate<ItemReceiveToast>(&Object()).Setup(icon->GetPicture(), itemStack.BonusAmount);
  // Counts on from the amount shown: 3 with a bonus of 2 goes from 3 to 5.
  if (amountDisplay) amountDisplay->SetValue(static_cast<float>(itemStack.Amount + itemStack.BonusAmount));
}

}  // namespace shelfwise
