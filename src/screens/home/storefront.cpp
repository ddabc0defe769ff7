/*
 * Builds the street, the shop, its cat and the seasonal decorations as flat pictures on a world
 * canvas, with meshes standing in front as the goods. The canvas has no size and lies at the
 * storefront's origin, so the places in the code count from that one point. StorefrontCamera
 * frames this point at a height that suits the screen, and ThemedObject receives what belongs to
 * one theme only. Pictures added later cover earlier ones, so the order of the calls matters.
 */
#include "screens/home/storefront.h"

#include <array>

#include "content/asset_load_wrapper.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/screen.h"
#include "screens/home/idle_motion.h"
#include "toolkit/themes/theme_manager.h"
#include "toolkit/themes/themed_image.h"
#include "toolkit/themes/themed_object.h"
#include "toolkit/themes/themed_text.h"
#include "widgets/kit/kit.h"

// Places are in units of the interface, from the point where the middle of the shop meets the pavement.

namespace shelfwise {
namespace {

constexpr float kCameraDistance = 10;
/// The pavement's edge above the bottom of the safe area; it rises by a share of what a tall screen has to spare.
constexpr float kGroundHeight = 620;
// A screen with 300 units to spare lifts the pavement by 102, to 722.
constexpr float kGroundShareOfSpare = 0.34F;

/// The street reaches past either side of a screen as wide as 21:9, whose height the interface fills.
constexpr float kStreetHalfWidth = 2400;
constexpr Vec2 kSkySize{2 * kStreetHalfWidth, 2100};
constexpr float kSkySharpness = 0.1F;
constexpr float kPavementWidth = 1600;
constexpr float kHedgeWidth = 400;

// With the two pitches this gives each slot its place: bays go left to right and then up a shelf,
// as the lists of goods do.
constexpr Vec2 kFirstBay{-272, 126};  // The bottom left one, at its middle slot.
constexpr Vec2 kBayPitch{296, 156};
constexpr float kSlotPitch = 90;
constexpr float kGoodsScale = 0.88F;
constexpr float kGoodsDepth = -1;  // In front of the pictures.
constexpr Vec3 kGoodsTilt{-8, 0, 0};
/// Two bays to a shelf, from the bottom up.
using WindowGoods = std::array<const char*, 6>;
constexpr WindowGoods kSummerGoods{"watermelon", "duck", "ketchup", "cactus", "cupcake", "soda_can"};
constexpr WindowGoods kAutumnGoods{"apple", "teddy", "honey", "mushroom", "pear", "candle"};
constexpr float kSecondsBetweenBays = 1.7F;
constexpr float kSecondsBetweenSlots = 0.09F;

// Fits in Awake so that the first frame is right already, and again at each update so that a
// change of the screen or its safe area is followed.
class StorefrontCamera : public Camera {
 protected:
  void Awake() override { Fit(); }
  void Update() override { Fit(); }

 private:
  void Fit() {
    // Pixels are divided by this factor, so the sums below are in units of the interface.
    const float pixelsPerUnit = Canvas::ScaleFactor();
    const Rect safeArea = Screen::SafeArea();
    const float spare = safeArea.Height() / pixelsPerUnit - Canvas::kReferenceSize.y;
    // With a safe area that starts 40 units up and 200 to spare, the ground is at 40 + 620 + 68 =
    // 728 above the bottom of the screen.
    const float ground = safeArea.min.y / pixelsPerUnit + kGroundHeight + spare * kGroundShareOfSpare;
    const float halfHeight = Screen::Size().y / pixelsPerUnit / 2;
    // An orthographic size is half the visible height, which makes one unit here as large as one
    // on the interface's canvas.
    orthographicSize = halfHeight * Canvas::kWorldScale;
    // The view's centre is halfHeight above the bottom of the screen and the pavement is `ground`
    // above it, so the camera goes up by the difference.
    Object().SetLocalPosition({0, (halfHeight - ground) * Canvas::kWorldScale, -kCameraDistance});
  }
};

/// A picture of assets/Home at its own size, or the theme's in its place, with its `pivot` at `place`.
Image& Put(ui::Node parent, const std::string& name, Vec2 place, Vec2 pivot = ui::kBottom) {
  Image& image = ui::Picture(parent, "Home/" + name, {.name = name});
  RectTransform& rect = image.Transform();
  rect.SetSize(image.GetPicture().Size());
  rect.SetAnchor(ui::kBottom);
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(place);
  // A change of theme swaps the picture but must leave the size alone, as callers may set another
  // one after Put, like AddStreet for the sky.
  image.Object().Add<ThemedImage>().setNativeSizeOnChange = false;
  return image;
}

/// The shop's neighbours are trees and fences, on and on to either side of a wide screen.
void AddStreet(ui::Node canvas) {
  Image& sky = Put(canvas, "sky", {0, 0});
  sky.fit = Image::Fit::Stretch;
  sky.sharpness = kSkySharpness;
  sky.Transform().SetSize(kSkySize);
  // The clouds have different durations, so they don't move in step; the trees below differ
  // likewise, and the sign of their angle sets the side they start from.
  idle::Drift(Put(canvas, "cloud", {-440, 1010}), {130, 0}, 13);
  idle::Drift(Put(canvas, "cloud", {470, 1130}), {-150, 0}, 17);
  idle::Drift(Put(canvas, "cloud", {-120, 1350}), {220, 0}, 23);
  idle::Drift(Put(canvas, "cloud", {-1500, 1180}), {160, 0}, 19);
  idle::Drift(Put(canvas, "cloud", {1420, 1040}), {-140, 0}, 15);
  idle::Sway(Put(canvas, "tree", {-530, 0}), 0.7F, 3.4F);
  idle::Sway(Put(canvas, "tree", {560, -110}), -0.7F, 2.9F);
  idle::Sway(Put(canvas, "tree", {-1320, -60}), -0.6F, 3.1F);
  idle::Sway(Put(canvas, "tree", {1290, 0}), 0.6F, 3.7F);
  idle::Sway(Put(canvas, "tree", {-2050, 0}), 0.7F, 2.7F);
  idle::Sway(Put(canvas, "tree", {2080, -80}), -0.7F, 3.3F);
  // Runs until a hedge's inner edge is past the street's end: x takes 610, 1010, 1410, 1810 and
  // 2210, and the last one reaches 2410, just over 2400.
  for (float x = 610; x - kHedgeWidth / 2 < kStreetHalfWidth; x += kHedgeWidth) {
    Put(canvas, "hedge", {-x, -4});
    Put(canvas, "hedge", {x, -4});
  }
  // Three slabs of 1600 cover -2400 to 2400. They hang from their top edge, so the pavement's edge
  // is at height 0.
  for (const float x : {-kPavementWidth, 0.0F, kPavementWidth}) Put(canvas, "pavement", {x, 0}, ui::kTop);
}

void AddShop(ui::Node canvas) {
  Put(canvas, "shop", {0, -20});
  Put(canvas, "awning", {0, 584});
  Image& board = Put(canvas, "shop_sign", {0, 812});
  Text& name = ui::Label(
      board, {.text = "Shelfwise", .style = ui::TextStyle::Title, .fontSize = 112, .at = {ui::kCenter, {0, -24}}});
  name.outline.color = Color::Hex(0x0f5a58);
  TextThemeProperty& autumnName = name.Object().Add<ThemedText>().For(kAutumnTheme);
  autumnName.Color = ui::kGold;
  // Autumn changes the outline's colour only; its width and drop are taken from the label.
  autumnName.Material = Text::Outline{Color::Hex(0x5a1614), name.outline.width, name.outline.drop};

  // Pivoted at the top, so it swings as if it hung there, and the text goes along as its child.
  Image& sign = Put(canvas, "door_sign", {300, 520}, ui::kTop);
  idle::Sway(sign, 4, 1.6F);
  Text& open = ui::Label(sign, {.text = "OPEN",
                                .style = ui::TextStyle::Heading,
                                .fontSize = 40,
                                .color = Color::Hex(0x1d9a8c),
                                .at = {ui::kCenter, {0, -20}}});
  open.Object().Add<ThemedText>().For(kAutumnTheme).Color = Color::Hex(0xc2450c);
}

void AddShopkeeper(ui::Node canvas) {
  // A box without size puts the anchors of all parts on one point, so the whole cat moves by
  // changing this place.
  auto& cat = ui::Box(canvas, {.name = "Shopkeeper", .size = Vec2(0), .at = {ui::kBottom, {338, -84}}});
  // The pivots are shares of the picture's size and mark the joint each part turns about. Tail and
  // paw come before the body, which covers where they join.
  idle::Sway(Put(cat, "cat_tail", {56, 44}, {0.12F, 0.1F}), 9, 1.3F);
  idle::Sway(Put(cat, "cat_paw", {-68, 132}, {0.8F, 0.16F}), 11, 0.55F);
  Put(cat, "cat_body", {0, 0});
  Image& head = Put(cat, "cat_head", {0, 200}, {0.5F, 0.12F});
  idle::Sway(head, 3, 2.1F);
  // The eyes are a child of the head and tilt with it. Their centred pivot lets Blink close them
  // towards the middle.
  idle::Blink(Put(head, "cat_eyes", {0, 100}, ui::kCenter));
}

SceneObject& AddFlowers(ui::Node canvas) {
  auto& season = ui::Box(canvas, {.name = "Flowers"});
  Put(season, "flowers", {-124, -44});
  Image& butterfly = Put(season, "butterfly", {-470, 70}, ui::kCenter);
  // Drift moves the position and Sway the rotation, so both can run on one piece.
  idle::Drift(butterfly, {26, 150}, 3.1F);
  idle::Sway(butterfly, 16, 0.4F);
  return season.Object();
}

SceneObject& AddHarvest(ui::Node canvas) {
  auto& season = ui::Box(canvas, {.name = "Harvest"});
  Put(season, "pumpkins", {-124, -54});
  struct Leaf {
    Vec2 from;
    float seconds;
  };
  // They fall beside the window, since the goods would cover them.
  for (const Leaf& leaf : {Leaf{{-520, 900}, 9},
                           {{-490, 560}, 6.5F},
                           {{-640, 760}, 8},
                           {{470, 960}, 11},
                           {{500, 620}, 7},
                           {{230, 760}, 10}}) {
    // The pivot is above the picture by 0.6 of its height, so the leaf swings on an arc instead of
    // spinning in place.
    Image& picture = Put(season, "leaf", leaf.from, {0.5F, 1.6F});
    // Sinks by its own starting height, which brings the pivot down to the pavement: the first
    // leaf falls 900 units in 9 seconds.
    idle::Fall(picture, leaf.from.y, leaf.seconds);
    idle::Sway(picture, 35, leaf.seconds / 7);
  }
  return season.Object();
}

/// Three alike in each bay, which hop in turn as if they had just matched.
SceneObject& AddWindowGoods(SceneObject& parent, const WindowGoods& ids) {
  SceneObject& goods = parent.AddChild("Goods");
  for (int bay = 0; bay < std::ssize(ids); ++bay) {
    for (int slot = -1; slot <= 1; ++slot) {
      // Bay 3 is the right one on the second shelf; its slot 1 lies at (-272 + 296 + 90, 126 +
      // 156) = (114, 282).
      const Vec2 place = kFirstBay + kBayPitch * Vec2(bay % 2, bay / 2) + Vec2(kSlotPitch * slot, 0);
      SceneObject& good = goods.AddChild(ids[bay]);
      // The goods are children of the storefront and not of the canvas, so interface units have to
      // be scaled to the world's. Place them before Hop, which jumps on the spot where it finds
      // them.
      good.SetLocalPosition({place * Canvas::kWorldScale, kGoodsDepth});
      good.SetLocalScale(Vec3(kGoodsScale));
      good.SetLocalEuler(kGoodsTilt);
      good.Add<MeshRenderer>(AssetLoadWrapper::LoadMesh(ids[bay]));
      // Bay 0 hops at 1.61, 1.70 and 1.79 seconds, bay 1 from 3.31, and six bays make a period of
      // 10.2. The `bay + 1` keeps the very first delay above zero.
      idle::Hop(good, kSecondsBetweenBays * (bay + 1) + kSecondsBetweenSlots * slot, kSecondsBetweenBays * ids.size());
    }
  }
  return goods;
}

}  // namespace

Camera& AddStorefrontCamera(SceneObject& parent) {
  // A child of `parent` and not of the storefront, so it stays active when the Home tab hides the
  // storefront.
  auto& camera = parent.AddChild("Camera").Add<StorefrontCamera>();
  camera.orthographic = true;
  return camera;
}

SceneObject& AddStorefront(SceneObject& parent) {
  SceneObject& storefront = parent.AddChild("Storefront");
  auto& seasons = storefront.Add<ThemedObject>();
  Canvas& canvas = ui::WorldCanvas(storefront, Vec3(0), Vec2(0));
  AddStreet(canvas);
  AddShop(canvas);
  seasons.AddObject(kDefaultTheme, AddFlowers(canvas));
  seasons.AddObject(kAutumnTheme, AddHarvest(canvas));
  AddShopkeeper(canvas);
  seasons.AddObject(kDefaultTheme, AddWindowGoods(storefront, kSummerGoods));
  seasons.AddObject(kAutumnTheme, AddWindowGoods(storefront, kAutumnGoods));
  return storefront;
}

}  // namespace shelfwise
