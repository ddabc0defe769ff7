/// Ready-made pieces that show items, for screens' builders.
#pragma once

#include "engine/template.h"
#include "widgets/kit/placement.h"
#include "widgets/popups/item_receive_toast.h"
#include "widgets/popups/item_received_display.h"
#include "widgets/popups/item_received_thumbnail.h"

namespace shelfwise {
namespace ui {

struct ThumbnailOptions {
  ItemStack stack;  ///< With no id it is blank until `Setup`.
  bool showAmount = true;
  bool hidden = false;  ///< Until `Show`.
  float size = 200;     ///< Of the square icon; the amount stands on its lower edge.
  Spot at;
};

/// An item's icon with "x3" on it.
ItemReceivedThumbnail& ItemThumbnail(Node parent, const ThumbnailOptions& options = {});
/// The same on `object` itself, for a template.
void BuildItemThumbnail(SceneObject& object, const ThumbnailOptions& options);

/// A grid, three wide, that `Setup` fills with glowing thumbnails of that size.
ItemReceivedDisplay& ReceivedItems(Node parent, float thumbnailSize = 220);
/// Of an `ItemReceiveToast`. It appears in the middle of its parent, outside any row or column and over its siblings.
Template ItemToastTemplate();

}  // namespace ui

}  // namespace shelfwise
