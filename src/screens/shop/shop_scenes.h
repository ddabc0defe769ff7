/// The layouts of the coin shop and the skin shop.
#pragma once

#include "widgets/kit/placement.h"

namespace shelfwise {

class Scene;

void BuildShopPopup(Scene& scene);
/// Each fills a tab page of the home screen.
void BuildCoinShopPage(ui::Node page);
void BuildSkinShopPage(ui::Node page);

}  // namespace shelfwise
