/// What the two shops' pages on the home screen have in common.
#pragma once

#include <string>

#include "widgets/kit/placement.h"

namespace shelfwise {

class ScrollView;
class ShopTabItemsAnimation;
class SimpleAnimObject;

/// A framed card under a ribbon that fills the page. Answers the free room inside it.
RectTransform& AddShopFrame(ui::Node page, const std::string& title);
/// Makes the list's entries pop in one after another when the page opens.
ShopTabItemsAnimation& AddEntryReveal(ScrollView& list);
/// Gives an entry the animation that the reveal plays.
SimpleAnimObject& AddEntryAnimation(SceneObject& entry);

}  // namespace shelfwise
