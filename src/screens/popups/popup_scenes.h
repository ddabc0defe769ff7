/// The layouts of the popups that any screen may open.
#pragma once

#include <string>

namespace shelfwise {

class ItemReceivedController;

void RegisterCommonPopups();

/// Lays out "ItemReceived", or a variant of it, under a ribbon with that title.
void LayOutItemReceived(ItemReceivedController& screen, const std::string& title);

}  // namespace shelfwise
