/*
 * Creates an entry for each loaded skin and keeps the entries and the preview in step with the
 * selection. Awake hands every entry a callback; when one raises it, ReloadSelectAllSkinItem
 * refreshes them all and then the preview.
 */
#include "screens/shop/shop_skin_controller.h"

#include <algorithm>

#include "board/look/shelf_skin.h"
#include "content/asset_load_wrapper.h"
#include "content/shop/skin_data.h"
#include "screens/shop/shop_skin_item.h"
#include "toolkit/animation/simple_anim_object.h"
#include "widgets/reveal/shop_tab_items_animation.h"

namespace shelfwise {
namespace {

constexpr float kEntryInterval = 0.1F;

}  // namespace

void ShopSkinController::Awake() {
  auto skins = AssetLoadWrapper::LoadAllShelfSkinData();
  // A stable sort keeps skins with equal Order in the sequence in which they were loaded.
  std::stable_sort(skins.begin(), skins.end(), [](auto* a, auto* b) { return a->Order < b->Order; });
  for (const SkinData* skin : skins) {
    auto& item = shopSkinItemTemplate.Instantiate<ShopSkinItem>(shopSkinParent.Get());
    item.Initialize(*skin, {this, &ShopSkinController::ReloadSelectAllSkinItem});
    shopSkinItems.emplace_back(item);
    _shopTabItemsAnimation->ShopItems().emplace_back(item.Object());
  }
}

void ShopSkinController::OnEnable() {
  for (const auto& preview : shelfSkinPreviews) preview->LoadCurrentSkinData();
}

void ShopSkinController::ShowAnim() { StartRoutine(ShowEntriesInTurn()); }

Task<> ShopSkinController::ShowEntriesInTurn() {
  for (const auto& item : shopSkinItems) {
    item->AnimObject->Show();
    // The pause follows each Show, so the third entry starts about 0.2 seconds after the first.
    co_await GameSeconds(kEntryInterval);
  }
}

void ShopSkinController::ReloadSelectAllSkinItem(ShopSkinItem& selected) {
  // All entries are reloaded because the one selected before must lose its highlight.
  for (const auto& item : shopSkinItems) item->ReloadStatus(item == &selected);
  ReloadSkinPreview(selected.Skin());
}

void ShopSkinController::ReloadSkinPreview(const SkinData& skin) { shelfSkinPreview->SetSkin(skin); }

}  // namespace shelfwise
