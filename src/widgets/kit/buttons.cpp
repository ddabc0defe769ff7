/*
 * Builds buttons from a touchable box, a toned face and a centred row of content. The shape
 * decides the usual size and the face's path, and an empty path marks a button without a face,
 * which `SetTone`, `Update` and the placing of the content all treat differently. The content is
 * sized once from the height, then `Update` scales it each frame to fit the width. `MakeButton`
 * gives the same touch area and feedback to a piece that already exists.
 */
#include "widgets/kit/buttons.h"

#include "toolkit/audio/button_audio.h"
#include "widgets/kit/labels.h"
#include "widgets/kit/pictures.h"
#include "widgets/kit/shrink_when_click.h"

namespace shelfwise::ui {
namespace {

constexpr Vec2 kWideSize{620, 168};
constexpr Vec2 kIconButtonSize{132};
constexpr Vec2 kLinkSize{480, 96};
constexpr Vec2 kCloseSize{116};
constexpr Vec2 kCloseIconSize{58};
constexpr Spot kCloseSpot{kTopRight, {-16, -16}};
constexpr float kWideFrom = 1.5F;  // Width over height.
constexpr float kSmallestFont = 36;
constexpr float kLinkFont = 48;

// As shares of the button's height.
constexpr float kFontShare = 0.42F;
constexpr float kIconBesideText = 0.58F;
constexpr float kIconAlone = 0.64F;
constexpr float kContentGap = 0.11F;
constexpr float kLipLift = 0.055F;
constexpr float kSideMargin = 0.17F;

bool HasText(const ButtonOptions& options) { return !options.label.empty() || options.price; }

// Only a chunky button with a label or price is wide; the other shapes, apart from a link, are
// square.
Vec2 UsualSize(const ButtonOptions& options) {
  if (options.shape == ButtonShape::Link) return kLinkSize;
  return options.shape == ButtonShape::Chunky && HasText(options) ? kWideSize : kIconButtonSize;
}

std::string FaceOf(ButtonShape shape, Vec2 size) {
  if (shape == ButtonShape::Round) return "Kit/button_round";
  if (shape != ButtonShape::Chunky) return "";
  // `kFill` is a marker and not a width, so it is tested apart. At a height of 168 the wide face
  // starts at 252.
  return size.x == kFill || size.x >= kWideFrom * size.y ? "Kit/button" : "Kit/tile";
}

Text& Caption(Node row, const std::string& text, const ButtonOptions& options, float height) {
  if (options.shape == ButtonShape::Link) {
    return Label(row, {.text = text, .style = TextStyle::Heading, .fontSize = kLinkFont, .color = kSoftInk});
  }
  // A height of 168 gives a font of 70.56; a height of 80 would give 33.6, so the minimum of 36
  // holds.
  return Label(row, {.text = text, .fontSize = std::max(kSmallestFont, height * kFontShare), .tone = options.tone});
}

void AddContent(KitButton& button, Node row, const ButtonOptions& options, float height) {
  // A bare icon has no face around it, so it takes the full height.
  const float aloneShare = options.shape == ButtonShape::Bare ? 1 : kIconAlone;
  const Vec2 iconSize(height * (HasText(options) ? kIconBesideText : aloneShare));
  if (!options.icon.empty()) button.icon = Picture(row, options.icon, {.name = "Icon", .size = iconSize});
  if (!options.label.empty()) button.label = Caption(row, options.label, options, height);
  if (options.price) {
    Picture(row, "Icons/coin", {.name = "Coin", .size = iconSize});
    button.price = Caption(row, *options.price, options, height);
  }
}

void AddFeedback(Node button) {
  button->Add<ShrinkWhenClick>();
  button->Add<ButtonAudio>();
}

}  // namespace

void KitButton::SetTone(Tone tone) {
  // Without a face there is nothing to tone, and the captions keep their look.
  if (facePath.empty()) return;
  face->SetPicture(Toned(facePath, tone));
  for (const Ref<Text>& text : {label, price}) {
    if (text) text->outline.color = OutlineOn(tone);
  }
}

void KitButton::Update() {
  // Empty until the builder has made the row.
  if (!content) return;
  const Vec2 size = Transform().Size();
  // A face of 620 by 168 loses 57.12 to its margins, which leaves 562.88; content 700 wide is then
  // scaled to about 0.8.
  const float room = size.x - (facePath.empty() ? 0 : 2 * kSideMargin * std::min(size.x, size.y));
  const float width = content->Size().x;
  // A button with no room yet, such as one of zero width, keeps a scale of 1, so the scale is
  // never zero or negative.
  content->Object().SetLocalScale(Vec3(room > 0 && width > room ? room / width : 1));
}

KitButton& Button(Node parent, const ButtonOptions& options) {
  // Chosen for each axis: {400, 0} on a labelled chunky button becomes 400 by 168.
  const Vec2 size = glm::mix(options.size, UsualSize(options), glm::equal(options.size, Vec2(0)));
  // A height that is not a positive number cannot scale the content, so 168 is used.
  const float height = size.y > 0 ? size.y : kWideSize.y;
  SceneObject& object = Box(parent, {options.name, size, options.at}).Object();
  auto& button = object.Add<KitButton>();
  // Before the face is read, because this may be what adds the image.
  MakeTouchable(object);
  button.face = object.Get<Image>();
  // Must precede `SetTone`, which does nothing while the path is empty. The captions do not exist
  // yet and take their tone from the options.
  button.facePath = FaceOf(options.shape, size);
  button.SetTone(options.tone);
  AddFeedback(object);

  // Raised a little on a face, by 9.24 at a height of 168, to sit above the lip.
  const Spot onFace{kCenter, {0, button.facePath.empty() ? 0 : height * kLipLift}};
  button.content = Row(object, {.name = "Content", .spacing = height * kContentGap, .at = onFace});
  AddContent(button, *button.content, options, height);
  return button;
}

KitButton& CloseButton(Node parent, std::string name) {
  KitButton& button = Button(parent, {.name = std::move(name),
                                      .icon = "Icons/close",
                                      .tone = Tone::Red,
                                      .shape = ButtonShape::Round,
                                      .size = kCloseSize});
  // Replaces the usual share of the height, which would give 74.24.
  button.icon->Transform().SetSize(kCloseIconSize);
  Float(button, kCloseSpot);
  return button;
}

void MakeTouchable(Node piece) {
  // Any graphic already there is kept; the new image stays invisible because it has no picture.
  if (!piece->Get<Graphic>()) piece->Add<Image>().plainWhenEmpty = false;
  Graphic& graphic = *piece->Get<Graphic>();
  graphic.blocksTouches = true;
  graphic.minimumTouchSize = Vec2(kMinTouchSize);
}

shelfwise::Button& MakeButton(Node piece, std::string name) {
  piece->SetName(std::move(name));
  MakeTouchable(piece);
  auto& button = piece->Add<shelfwise::Button>();
  AddFeedback(piece);
  return button;
}

}  // namespace shelfwise::ui
