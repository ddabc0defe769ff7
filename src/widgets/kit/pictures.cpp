/*
 * Puts images on objects: pictures, surfaces, full covers and lights. Pictures, surfaces and
 * lights go through AddDecoration, which lets touches pass, while Backdrop and Dimmer go through
 * Cover, which leaves the image's own touch setting alone. Surfaces that have a tone are
 * recoloured from the green kit pictures, and the dark ones are tinted instead.
 */
#include "widgets/kit/pictures.h"

#include "engine/clock.h"

namespace shelfwise::ui {
namespace {

constexpr Color kDarkSurface = Color::Hex(0x382e6e, 0.85F);  // Lighter than ink, to show on a dimmed screen too.
constexpr Color kVeil = Color::Hex(0x120d2b);
constexpr Insets kFrameWidth{26, 26, 26, 52};
constexpr float kRayDegreesPerSecond = -14;
constexpr float kShowcaseRays = 1.75F;  // Times the picture's size.
// Lights have no fine detail, so a few pixels do for any size.
constexpr float kGlowPixels = 128;
constexpr float kRayPixels = 420;

class SlowTurn : public Component {
 protected:
  void Update() override {
    // The angle comes from the clock and is not added up, so the frame rate does not matter. The
    // remainder keeps it small enough for a float: after 30 seconds, -420 becomes -60 degrees.
    Object().SetLocalEuler({0, 0, static_cast<float>(std::fmod(Clock::RealTime() * kRayDegreesPerSecond, 360))});
  }
};

Image& AddDecoration(Node piece, shelfwise::Picture picture, Color tint = kWhite) {
  auto& image = piece->Add<Image>();
  image.blocksTouches = false;
  // Without this an empty path would show as a plain rectangle.
  image.plainWhenEmpty = false;
  image.SetPicture(std::move(picture));
  image.SetTint(tint);
  return image;
}

Image& AddDecoration(Node piece, std::string_view path, Color tint = kWhite) {
  return AddDecoration(piece, shelfwise::Picture::Load(path), tint);
}

Image& AddFrame(Node piece, Tone tone) {
  SceneObject& card = piece->AddChild("Paper");
  // The first place among the children keeps the paper behind content that the piece already
  // holds.
  card.SetSiblingIndex(0);
  // Stretch also takes the paper out of the piece's layout, so a column does not give it a slot of
  // its own.
  Stretch(card, kFrameWidth);
  AddDecoration(card, Toned("Kit/card", tone));
  return AddDecoration(piece, Toned("Kit/frame", tone));
}

Image& Light(Node parent, std::string_view path, const PictureOptions& options, float pixels) {
  Image& light = Picture(parent, path, options);
  // Large lights are drawn with fewer pixels than their size: a glow 520 wide gets 128 / 520,
  // about 0.25. One of 128 or less gets 1, and the maximum also rules out a division by zero. Only
  // the width counts.
  light.sharpness = pixels / std::max(options.size.x, pixels);
  return light;
}

Image& Cover(Node parent, std::string name) {
  SceneObject& object = parent->AddChild(std::move(name));
  Stretch(object);
  return object.Add<Image>();
}

}  // namespace

Image& Picture(Node parent, std::string_view path, const PictureOptions& options) {
  Image& image = AddDecoration(Box(parent, {options.name, options.size, options.at}), path, options.tint);
  image.fit = Image::Fit::Contain;
  return image;
}

Image& Panel(Node parent, const PanelOptions& options) {
  return Background(Box(parent, {options.name, options.size, options.at}), options.surface, options.tone);
}

Image& Background(Node piece, Surface surface, Tone tone) {
  switch (surface) {
    case Surface::Well:
      return AddDecoration(piece, "Kit/well");
    case Surface::Plate:
      return AddDecoration(piece, "Kit/plate");
    case Surface::Tile:
      return AddDecoration(piece, Toned("Kit/tile", tone));
    case Surface::Frame:
      return AddFrame(piece, tone);
    case Surface::Dark:
      return AddDecoration(piece, "Kit/rounded", kDarkSurface);
    case Surface::Pill:
      return AddDecoration(piece, "Kit/pill", kDarkSurface);
    case Surface::Flat:
      break;
  }
  // Flat has no tint here, so the caller can set one on the returned image.
  return AddDecoration(piece, "Kit/rounded");
}

Image& Backdrop(Node parent, Color top, Color bottom) {
  Image& backdrop = Cover(parent, "Backdrop");
  backdrop.gradient = {top, bottom};
  return backdrop;
}

Image& Dimmer(Node parent, float alpha) {
  Image& dimmer = Cover(parent, "Dimmer");
  dimmer.SetTint(kVeil.WithAlpha(alpha));
  dimmer.acceptsCutOuts = true;
  return dimmer;
}

Image& Glow(Node parent, const PictureOptions& options) { return Light(parent, "Kit/glow", options, kGlowPixels); }

Image& Rays(Node parent, const PictureOptions& options) {
  Image& rays = Light(parent, "Kit/rays", options, kRayPixels);
  rays.Object().Add<SlowTurn>();
  return rays;
}

Image& Showcase(Node parent, std::string_view path, const PictureOptions& options) {
  RectTransform& stage = Box(parent, {"Showcase", options.size, options.at});
  // Added before the picture, so that the rays lie behind it. At a size of 300 they are 525
  // across.
  Rays(stage, {.name = "Rays", .tint = kGold, .size = options.size * kShowcaseRays});
  // The spot is left out because the stage already stands there; passing it again would shift the
  // picture twice.
  return Picture(stage, path, {options.name, options.tint, options.size});
}

}  // namespace shelfwise::ui
