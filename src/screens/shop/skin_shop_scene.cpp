/*
 * Lays out the skin shop's page, with a preview above a scrolling grid, and wires the widgets into
 * the components that drive them. BuildSkinShopPage sets up the page and passes BuildSkinEntry on
 * as a template, from which ShopSkinController makes one entry per skin. Values such as the price
 * "0" are placeholders that ShopSkinItem fills in.
 */
#include "board/look/shelf_skin.h"
#include "content/asset_load_wrapper.h"
#include "screens/shop/shop_page.h"
#include "screens/shop/shop_scenes.h"
#include "screens/shop/shop_skin_controller.h"
#include "screens/shop/shop_skin_item.h"
#include "toolkit/animation/simple_anim_object.h"
#include "widgets/kit/kit.h"
#include "widgets/reveal/shop_tab_items_animation.h"

namespace shelfwise {
namespace {

/// On a 9:16 screen two rows show whole, and enough of the third to invite a scroll.
constexpr Vec2 kEntrySize{290, 356};
constexpr Vec2 kPreviewSize{560, 392};
// The rim around the picture: 560 by 392 plus 14 on each side gives a frame of 588 by 420.
constexpr float kPreviewBorder = 14;

void BuildSkinEntry(SceneObject& entry) {
  ui::Place(entry, kEntrySize);
  auto& item = entry.Add<ShopSkinItem>();
  item._buyTask = AssetLoadWrapper::LoadQuestTaskTypeData("BuySkin");
  item._changeSkinTask = AssetLoadWrapper::LoadQuestTaskTypeData("ChangeSkin");
  item.AnimObject = AddEntryAnimation(entry);

  Image& ring = ui::Panel(entry, {.name = "Chosen", .surface = ui::Surface::Tile, .tone = Tone::Orange});
  // Negative insets push the ring outwards, to 310 by 376 around an entry of 290 by 356, so it
  // shows as a rim around the plate. The grid's spacing of 22 leaves room for it.
  item.chooseBackground = ui::Stretch(ring, Insets::All(-10)).Object();
  Image& plate = ui::Panel(entry, {.surface = ui::Surface::Plate, .size = Vec2(ui::kFill)});
  item.selectBtn = ui::MakeButton(plate, "OnSelectButton");
  item.skinThumbnailImg = ui::Picture(plate, "", {.size = Vec2(204), .at = {ui::kTop, {0, -16}}});

  const Vec2 buttonSize{256, 108};
  // Shared by the owned text and both buttons, because ShopSkinItem::ReloadStatus shows exactly
  // one of the three at a time.
  const ui::Spot foot{ui::kBottom, {0, 22}};
  item.ownedText = ui::Label(plate, {.style = ui::TextStyle::Heading, .fontSize = 44, .size = buttonSize, .at = foot});
  // Added to the entry rather than to the plate, which is itself the select button.
  item.buyBtn = ui::Button(entry, {.name = "OnBuyButton", .price = "0", .size = buttonSize, .at = foot});
  item.priceTxt = item.buyBtn->price;
  auto& watch = ui::Button(entry, {.name = "OnRewardAdsButton",
                                   .label = "(0/0)",
                                   .icon = "Icons/video",
                                   .tone = Tone::Blue,
                                   .size = buttonSize,
                                   .at = foot});
  item.rewardAdsBtn = watch;
  item.rewardAdsCount = watch.label;
}

ShelfSkin& AddPreview(ui::Node parent) {
  Image& frame = ui::Panel(
      parent,
      {.name = "Preview", .surface = ui::Surface::Plate, .size = kPreviewSize + 2 * kPreviewBorder, .at = {ui::kTop}});
  Image& picture = ui::Picture(frame, "", {.size = kPreviewSize});
  auto& skin = picture.Object().Add<ShelfSkin>();
  skin.skinPart = ShelfSkin::SkinPart::Preview;
  skin.image = picture;
  return skin;
}

}  // namespace

void BuildSkinShopPage(ui::Node page) {
  RectTransform& inside = AddShopFrame(page, "Skins");
  // ShopSkinController::Awake reads the template, the parent and the reveal, so the fields below
  // must be set before it runs.
  auto& shop = inside.Object().Add<ShopSkinController>();
  shop.shelfSkinPreview = AddPreview(inside);
  // One preview plays both parts: it follows the selection, and it returns to the skin in use when
  // the page is enabled.
  shop.shelfSkinPreviews = {shop.shelfSkinPreview};

  ScrollView& list = ui::ScrollList(inside, {.flow = LayoutGroup::Flow::Grid, .spacing = 22});
  // Starts the list at 392 + 42 = 434 units from the top, which is the frame's 420 and a gap of
  // 14.
  ui::Stretch(list, {.top = kPreviewSize.y + 3 * kPreviewBorder});
  shop.shopSkinItemTemplate = Template("Skin", BuildSkinEntry);
  shop.shopSkinParent = list.content->Object();
  shop._shopTabItemsAnimation = AddEntryReveal(list);
}

}  // namespace shelfwise
