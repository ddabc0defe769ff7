/*
 * Assembles thumbnails, toasts and the grid from kit pieces and hands each component the
 * references it works with later. `BuildItemThumbnail` serves both the single thumbnail and the
 * grid's template, and gives every thumbnail a toast template for its bonus.
 */
#include "widgets/popups/item_pieces.h"

#include "engine/interface/opacity_group.h"
#include "toolkit/animation/simple_anim_object.h"
#include "toolkit/animation/simple_anim_scale.h"
#include "widgets/kit/labels.h"
#include "widgets/kit/pictures.h"
#include "widgets/numbers/number_incremental_display.h"

namespace shelfwise::ui {
namespace {

constexpr float kSmallestFont = 36;
constexpr float kAmountShare = 0.32F;  // Of the icon's size.
// Also of the icon's size: an icon of 220 gets a glow of 396.
constexpr float kGlowShare = 1.8F;
// Serves twice: the toast starts this far from the middle and then drifts as far again.
constexpr Vec2 kToastRise{0, 70};

// Without a trigger the animation waits until it is asked to show. It ignores the time scale, so
// it also plays while the game stands still.
SimpleAnimObject& AddPopIn(SceneObject& object, bool hidden) {
  auto& scale = object.Add<SimpleAnimScale>();
  scale.triggerAnim = TimeTriggerAnim::NotSet;
  scale.hideOnAwake = hidden;
  scale.ignoreTimeScale = true;
  scale.showEase = Ease::OutBack;
  return object.Add<SimpleAnimObject>();
}

void BuildToast(SceneObject& object) {
  Place(object, {300, 120});
  Float(object, {kCenter, kToastRise});
  auto& toast = object.Add<ItemReceiveToast>();
  toast._slideMove = kToastRise;
  toast.canvasGroup = object.Add<OpacityGroup>();
  // The toast lies over its siblings and would otherwise take touches meant for them.
  toast.canvasGroup->blocksTouches = false;
  RectTransform& row = Row(object, {.spacing = 8});
  toast.icon = Picture(row, "", {.name = "Icon", .size = Vec2(110)});
  toast.amountText = Label(row, {.name = "Amount", .style = TextStyle::Reward, .fontSize = 84});
}

}  // namespace

ItemReceivedThumbnail& ItemThumbnail(Node parent, const ThumbnailOptions& options) {
  // Capturing by reference relies on `BuildChild` running the builder before it returns, as does
  // the `Get` on its result.
  const auto build = [&options](SceneObject& object) { BuildItemThumbnail(object, options); };
  return *parent->BuildChild("Thumbnail", build).Get<ItemReceivedThumbnail>();
}

void BuildItemThumbnail(SceneObject& object, const ThumbnailOptions& options) {
  Place(object, Vec2(options.size), options.at);
  auto& thumbnail = object.Add<ItemReceivedThumbnail>();
  thumbnail.icon = Picture(object, "", {.name = "Icon", .size = Vec2(options.size)});
  thumbnail.anim = AddPopIn(object, options.hidden);
  thumbnail.bonusToastTemplate = ItemToastTemplate();
  if (options.showAmount) {
    // A size of 200 gives a font of 64; below 112.5 the smallest font takes over.
    const float fontSize = std::max(kSmallestFont, kAmountShare * options.size);
    Text& amount = Label(object, {.name = "Amount", .fontSize = fontSize, .at = {kBottom, {0, -fontSize / 2}}});
    thumbnail.amountDisplay = amount.Object().Add<NumberIncrementalDisplay>();
    thumbnail.amountDisplay->numberText = amount;
  }
  // Comes last, since `Setup` fills the icon and the amount display that are attached above.
  if (!options.stack.ItemId.empty()) thumbnail.Setup(options.stack);
}

ItemReceivedDisplay& ReceivedItems(Node parent, float thumbnailSize) {
  // Half of the amount's font size hangs below the icon, and both the spacing and the padding make
  // room for it: 220 gives 35.2, so the spacing is 43.2.
  const float overhang = kAmountShare * thumbnailSize / 2;
  RectTransform& grid = Grid(parent, {.name = "Items", .spacing = overhang + 8, .padding = {0, 0, 0, overhang}});
  auto& display = grid.Object().Add<ItemReceivedDisplay>();
  display.itemsGroup = grid.Object();
  // The size is captured by value because the template is used after this function has returned.
  // No stack is given, so each thumbnail stays blank until the display's `Setup` fills it.
  display.thumbnailTemplate = Template("Thumbnail", [thumbnailSize](SceneObject& object) {
    Glow(object, {.name = "Glow", .tint = kGold, .size = Vec2(kGlowShare * thumbnailSize)});
    BuildItemThumbnail(object, {.hidden = true, .size = thumbnailSize});
  });
  return display;
}

Template ItemToastTemplate() { return {"ItemReceiveToast", BuildToast}; }

}  // namespace shelfwise::ui
