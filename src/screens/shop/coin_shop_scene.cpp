/*
 * Builds the coin shop in two forms from one list of offers: a popup and a page. AddEntry makes an
 * offer's plate and gives its ShopItem the data and the pieces, which the item itself fills in
 * Start. The popup hides its entries and hands the controller groups of them to show, while the
 * page gives each entry an animation and hands them to a timed reveal. Both skip an offer whose
 * asset is missing.
 */
#include <map>

#include "content/asset_load_wrapper.h"
#include "content/powerup_data.h"
#include "content/shop/shop_item_data.h"
#include "engine/scene.h"
#include "playerdata/inventory/items_id.h"
#include "screens/popup_dressing.h"
#include "screens/shop/shop_item.h"
#include "screens/shop/shop_page.h"
#include "screens/shop/shop_popup_controller.h"
#include "screens/shop/shop_scenes.h"
#include "widgets/kit/kit.h"
#include "widgets/popups/item_pieces.h"
#include "widgets/reveal/shop_tab_items_animation.h"

namespace shelfwise {
namespace {

/// A 9:16 screen cuts through the fifth entry, which invites a scroll.
constexpr float kEntryHeight = 256;
// In the popup's list, 1260 high, four entries with their gaps take 4 * (256 + 16) = 1088, which
// leaves 172 for a fifth.
constexpr float kEntrySpacing = 16;
/// Further in than on other cards, as this one is nearly as wide as the screen.
constexpr ui::Spot kCloseSpot{ui::kTopRight, {-34, -16}};

// Both forms add their entries in this order. Each id is also the key of the offer's asset and the
// name of its plate.
constexpr const char* kOffers[] = {ItemsId::LifeTicket,     ItemsId::PU_MatchWand,     ItemsId::PU_Shuffle,
                                   ItemsId::PU_CloneSwap,   ItemsId::PU_Magnet,        ItemsId::PU_AddShelf,
                                   ItemsId::PU_TimeBooster, ItemsId::PU_MultiplyIncome};

// Falls back to the life's text for any id without powerup data, not just for the life ticket.
std::string Describe(const char* id) {
  const PowerupData* powerup = AssetLoadWrapper::LoadPowerupData(id);
  return powerup ? powerup->description : "One more heart to keep you sorting.";
}

/// Null when the offer's asset is missing.
SceneObject* AddEntry(ui::Node list, const char* id) {
  const ShopItemData* data = AssetLoadWrapper::LoadShopItemData(id);
  if (!data) return nullptr;

  Image& plate = ui::Panel(list, {.name = id, .surface = ui::Surface::Plate, .size = {ui::kFill, kEntryHeight}});
  auto& item = plate.Object().Add<ShopItem>();
  // ShopItem::Start reads the data, the icon, both texts and the button, so all of them must be
  // assigned before it runs.
  item.shopItemData = data;
  item.toastTemplate = ui::ItemToastTemplate();

  Image& tile = ui::Panel(plate, {.surface = ui::Surface::Tile, .size = Vec2(164), .at = {ui::kLeft, {24, 4}}});
  item.icon = ui::Picture(tile, "", {.size = Vec2(124), .at = {ui::kCenter, {0, 6}}});
  item.rewardAmount = ui::Label(tile, {.fontSize = 44, .at = {ui::kBottomRight, {4, -4}}});

  ui::Label(plate, {.text = data->Title,
                    .style = ui::TextStyle::Heading,
                    .fontSize = 50,
                    .align = TextAlign::Left,
                    .size = {440, 60},
                    .at = {ui::kTopLeft, {210, -26}}});
  ui::Label(plate, {.text = Describe(id),
                    .style = ui::TextStyle::Note,
                    .fontSize = 36,
                    .align = TextAlign::Left,
                    .size = {450, 132},
                    .at = {ui::kTopLeft, {210, -84}}});

  // The "0" gives the button a price text for buyCostText to refer to; Start writes the real cost
  // into it.
  item.buyButton =
      ui::Button(plate, {.name = "OnClickBuyItem", .price = "0", .size = {236, 124}, .at = {ui::kRight, {-18, 4}}});
  item.buyCostText = item.buyButton->price;
  return &plate.Object();
}

}  // namespace

void BuildShopPopup(Scene& scene) {
  auto& screen = scene.Root().Add<ShopPopupController>();
  auto& card = ui::PopupCard(screen, {.title = "Shop", .close = "Close", .width = 996, .spacing = 12});
  AddPurse(card);
  ui::Float(*card.closeButton, kCloseSpot);
  ScrollView& list = ui::ScrollList(card, {.spacing = kEntrySpacing, .padding = {}, .size = {916, 1260}});

  // Keyed by string, so that ids are compared by their text and not by their address.
  std::map<std::string, Ref<SceneObject>> entries;
  for (const char* id : kOffers) {
    SceneObject* entry = AddEntry(*list.content, id);
    if (!entry) continue;
    // Each entry built starts hidden. The groups below refer to these same objects, so one entry
    // can belong to several, as PU_TimeBooster does.
    entry->SetActive(false);
    entries[id] = entry;
    screen._hiddenShopItems.emplace_back(entry);
  }
  // Keeps the order of the ids given. The check comes first because `entries[id]` would insert an
  // empty reference for a skipped offer; this way the group is just shorter.
  const auto pick = [&](std::initializer_list<const char*> ids) {
    ShopPopupController::Entries picked;
    for (const char* id : ids) {
      if (entries.contains(id)) picked.push_back(entries[id]);
    }
    return picked;
  };
  using Id = ItemsId;
  screen._showDefault = pick({Id::LifeTicket, Id::PU_MatchWand, Id::PU_Shuffle, Id::PU_CloneSwap});
  screen._showBuyPowerup = pick({Id::PU_MatchWand, Id::PU_Shuffle, Id::PU_CloneSwap, Id::PU_TimeBooster});
  screen._showBuyBooster = pick({Id::PU_Magnet, Id::PU_AddShelf, Id::PU_MultiplyIncome, Id::PU_TimeBooster});
  // Added after the entries, so that it follows them in the list.
  screen._seeMoreButton =
      ui::Button(*list.content, {.name = "OnSeeMoreButton", .label = "See more", .tone = Tone::Blue});
}

void BuildCoinShopPage(ui::Node page) {
  ScrollView& list = ui::ScrollList(AddShopFrame(page, "Shop"), {.spacing = kEntrySpacing, .size = Vec2(ui::kFill)});
  ShopTabItemsAnimation& reveal = AddEntryReveal(list);
  for (const char* id : kOffers) {
    SceneObject* entry = AddEntry(*list.content, id);
    if (!entry) continue;
    // Each entry has its animation before it joins the reveal, which receives the entries in the
    // order of kOffers.
    AddEntryAnimation(*entry);
    reveal.ShopItems().emplace_back(entry);
  }
}

}  // namespace shelfwise
