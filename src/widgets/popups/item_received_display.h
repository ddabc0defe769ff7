/// A list of received items that pop in one after another.
#pragma once

#include <vector>

#include "engine/template.h"
#include "playerdata/inventory/item_stack.h"

namespace shelfwise {

class ItemReceivedThumbnail;

class ItemReceivedDisplay : public Component {
 public:
  struct Data {
    std::vector<ItemStack> ItemStacks;
  };

  /// Of an `ItemReceivedThumbnail`.
  Template thumbnailTemplate;
  Ref<SceneObject> itemsGroup;
  /// The thumbnails that the last `Setup` made.
  std::vector<Ref<ItemReceivedThumbnail>> CreatedItems;

  void Setup(Data value);
  const Data& GetData() const { return data; }

 private:
  Task<> ShowInTurn(std::vector<Ref<ItemReceivedThumbnail>> thumbnails);

  Data data;
};

}  // namespace shelfwise
