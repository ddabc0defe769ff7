/*
 * Makes and fills one thumbnail per stack, then leaves it to a routine to show them in turn.
 */
#include "widgets/popups/item_received_display.h"

#include "toolkit/audio/audio_manager.h"
#include "widgets/popups/item_received_thumbnail.h"

namespace shelfwise {
namespace {

constexpr double kShowInterval = 0.1;

}  // namespace

void ItemReceivedDisplay::Setup(Data value) {
  data = std::move(value);
  CreatedItems.clear();
  for (const ItemStack& stack : data.ItemStacks) {
    auto& thumbnail = thumbnailTemplate.Instantiate<ItemReceivedThumbnail>(itemsGroup.Get());
    thumbnail.Setup(stack);
    CreatedItems.emplace_back(thumbnail);
  }
  AudioManager::Instance().PlaySfx("reward");
  StartRoutine(ShowInTurn(CreatedItems));
}

// Takes its own copy of the list, since it runs on over many frames while another `Setup` may
// replace `CreatedItems`.
Task<> ItemReceivedDisplay::ShowInTurn(std::vector<Ref<ItemReceivedThumbnail>> thumbnails) {
  for (const Ref<ItemReceivedThumbnail>& thumbnail : thumbnails) {
    // A thumbnail may be destroyed during the waits.
    if (thumbnail) thumbnail->Show();
    co_await RealSeconds(kShowInterval);
  }
}

}  // namespace shelfwise
