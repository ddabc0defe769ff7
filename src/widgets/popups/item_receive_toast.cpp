/*
 * Fills in the picture and the number, then plays the toast's whole life as one sequence that ends
 * by destroying the object.
 */
#include "widgets/popups/item_receive_toast.h"

#include "content/shop/shop_item_data.h"
#include "engine/interface/image.h"
#include "engine/interface/opacity_group.h"
#include "engine/interface/text.h"
#include "widgets/numbers/amount_format.h"

namespace shelfwise {

void ItemReceiveToast::Setup(Picture picture, int number) {
  icon->SetPicture(std::move(picture));
  amountText->SetText(FormatAmount(_amountTextFormat, number));
  // The first step grows the toast from this to full size.
  Object().SetLocalScale(Vec3(0));
  // By default the steps take 0.2, 0.6 and 0.2 seconds. The drift's goal is worked out here,
  // before anything moves, so the toast must be in its place when `Setup` is called.
  Sequence(*this)
      .Append(tween::Scale(Object(), 1, _scaleDuration))
      .Append(tween::AnchoredMove(Transform(), Transform().AnchoredPosition() + _slideMove, _stayDuration))
      .Append(tween::Fade(*canvasGroup, 0, _scaleDuration))
      .SetRealTime()  // The shop also opens over a stage that stands still.
      .OnComplete({this, [this] { Object().Destroy(); }});
}

void ItemReceiveToast::Setup(const ShopItemData& item) { Setup(item.Icon, 1); }

}  // namespace shelfwise
