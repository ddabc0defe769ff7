/*
 * Supplies the parts of a shop page: a titled frame, the reveal of a list's entries and the
 * animation of a single entry. AddShopFrame answers the area inside the frame, where the page puts
 * its list. The other two belong together: the reveal spaces the entries in time, and the
 * animation scales each one.
 */
#include "screens/shop/shop_page.h"

#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/animation/simple_anim_scale.h"
#include "widgets/kit/kit.h"
#include "widgets/reveal/simple_anim_shop_items_group.h"

namespace shelfwise {
namespace {

constexpr float kFrameWidth = 1030;
constexpr float kRevealInterval = 0.04F;
constexpr float kEntrySeconds = 0.25F;

}  // namespace

RectTransform& AddShopFrame(ui::Node page, const std::string& title) {
  RectTransform& column = ui::Box(page, {.name = "Shop", .size = {kFrameWidth, ui::kFill}});
  Image& frame = ui::Panel(column, {.name = "Frame", .surface = ui::Surface::Frame});
  ui::Stretch(frame, {.top = 90, .bottom = 16});
  // The side insets leave 1030 - 2 * 44 = 942 of the frame's width for the content.
  RectTransform& inside = ui::Stretch(ui::Box(frame), {.left = 44, .top = 110, .right = 44, .bottom = 52});
  ui::Ribbon(column, {.text = title, .size = {720, 160}, .at = {ui::kTop, {0, -24}}});
  return inside;
}

ShopTabItemsAnimation& AddEntryReveal(ScrollView& list) {
  auto& reveal = list.Object().Add<ShopTabItemsAnimation>();
  reveal._scrollRect = list;
  reveal._initialDelayDuration = 0;
  reveal._itemShowInterval = kRevealInterval;
  auto& group = list.Object().Add<SimpleAnimShopItemsGroup>();
  group._shopItemsAnimation = reveal;
  group.triggerAnim = TimeTriggerAnim::OnEnable;
  group.hideOnAwake = false;
  return reveal;
}

SimpleAnimObject& AddEntryAnimation(SceneObject& entry) {
  auto& scale = entry.Add<SimpleAnimScale>();
  // The entry has no trigger of its own; the group made in AddEntryReveal is the one set to start
  // on enable.
  scale.triggerAnim = TimeTriggerAnim::NotSet;
  scale.timeDuration = kEntrySeconds;
  scale.showEase = Ease::OutBack;
  return entry.Add<SimpleAnimObject>();
}

}  // namespace shelfwise
