/// The skin shop: an entry for every skin, and a preview of the selected one.
#pragma once

#include <vector>

#include "engine/template.h"

namespace shelfwise {

class ShelfSkin;
class ShopSkinItem;
class ShopTabItemsAnimation;
struct SkinData;

class ShopSkinController : public Component {
 public:
  Template shopSkinItemTemplate;
  Ref<SceneObject> shopSkinParent;
  Ref<ShelfSkin> shelfSkinPreview;
  /// Each goes back to the skin in use whenever the shop opens.
  std::vector<Ref<ShelfSkin>> shelfSkinPreviews;
  Ref<ShopTabItemsAnimation> _shopTabItemsAnimation;

  /// Shows the entries one after another.
  void ShowAnim();
  void ReloadSelectAllSkinItem(ShopSkinItem& selected);
  void ReloadSkinPreview(const SkinData& skin);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Task<> ShowEntriesInTurn();

  std::vector<Ref<ShopSkinItem>> shopSkinItems;
};

}  // namespace shelfwise
