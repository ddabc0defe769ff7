/*
 * Assembles popups from nested pieces: a holder that covers the parent, a frame inside it, and in
 * the frame the rays, the card column, the ribbon and the close button. The Card component sits on
 * the column, so content added to it stacks there. PopupCard wraps PlainCard with a canvas, a
 * default close action and an animation. Two scales are kept apart: Card::Update sets the
 * holder's, and the animation has the frame's.
 */
#include "widgets/kit/popup_card.h"

#include "toolkit/animation/simple_anim_scale.h"
#include "toolkit/audio/audio_manager.h"
#include "toolkit/screen_stack/manager.h"
#include "widgets/kit/indicators.h"
#include "widgets/kit/pictures.h"

namespace shelfwise::ui {
namespace {

constexpr Insets kPadding{70, 76, 70, 100};
constexpr float kPaddingUnderRibbon = 146;
constexpr float kRibbonHeight = 180;
constexpr Vec2 kRibbonOffset{0, -8};
/// Kept free above and below: for the ribbon, a counter in the corner and the banner.
constexpr float kScreenMargin = 190;
constexpr Vec2 kRaysSize{1400};
constexpr Vec2 kRaysOffset{0, -60};
constexpr Color kRaysTint = Color::Hex(0xffa928, 0.9F);
constexpr float kShowSeconds = 0.32F;
constexpr float kHideSeconds = 0.16F;

void AddRays(RectTransform& frame) {
  Image& rays = Rays(frame, {.name = "Rays", .tint = kRaysTint, .size = kRaysSize});
  rays.additive = true;
  // The frame is a column, so without Float the rays would take up room in it and push the card
  // down.
  Float(rays, {kTop, kRaysOffset});
}

class SoundedAnimation : public SceneAnimation {
 public:
  void Show(Callback<> onEndShow) override {
    AudioManager::Instance().PlaySfx("popup_open");
    SceneAnimation::Show(std::move(onEndShow));
  }
};

void AddRibbon(Card& card, const CardOptions& options) {
  // Narrower beside a close button, so that its tails stay clear of it.
  const float width = options.close.empty() ? options.width + 20 : options.width - 130;
  const Labelled ribbon =
      Ribbon(*card.frame, {.text = options.title, .tone = options.tone, .size = {width, kRibbonHeight}});
  Float(ribbon.root, {kTop, kRibbonOffset});
  card.title = ribbon.label;
}

SceneAnimation& AddAnimation(SceneObject& object) {
  auto& scale = object.Add<SimpleAnimScale>();
  scale.triggerAnim = TimeTriggerAnim::NotSet;
  scale.ignoreTimeScale = true;
  scale.timeDuration = kShowSeconds;
  scale.hideAnimDuration = kHideSeconds;
  scale.showEase = Ease::OutBack;
  scale.hideEase = Ease::InQuad;
  auto& animation = object.Add<SoundedAnimation>();
  animation.animObject = object.Add<SimpleAnimObject>();
  return animation;
}

}  // namespace

void Card::Update() {
  // Both are needed to measure, and the safe area is the parent's rectangle, which PlainCard looks
  // up.
  if (!frame || !safeArea) return;
  // A safe area 1920 high leaves 1540, so a frame of 2000 is scaled to 0.77. Where the margins
  // leave no room at all, the scale stays 1 and does not turn zero or negative.
  const float room = safeArea->Size().y - 2 * kScreenMargin;
  const float height = frame->Size().y;
  // The holder's scale, because the frame's own belongs to the animation.
  frame->Object().Parent()->SetLocalScale(Vec3(room > 0 && height > room ? room / height : 1));
}

Card& PlainCard(Node parent, const CardOptions& options) {
  RectTransform& holder = Box(parent, {.name = "Popup"});
  RectTransform& frame = Column(holder, {.name = "Frame", .size = {options.width, 0}});
  // Before the card, so that the light lies behind it.
  if (options.rays) AddRays(frame);

  Insets padding = kPadding;
  // The ribbon is centred 8 below the frame's top and is 180 high, so it reaches down 98; content
  // from 146 on clears it by 48.
  if (!options.title.empty()) padding.top = kPaddingUnderRibbon;
  RectTransform& column =
      Column(frame, {.name = "Card", .spacing = options.spacing, .padding = padding, .size = {options.width, 0}});
  // Background turns touch blocking off, so it is turned on again to keep taps on the card from
  // reaching what lies behind.
  Background(column, Surface::Frame).blocksTouches = true;

  auto& card = column.Object().Add<Card>();
  card.canvas = parent->GetInParents<Canvas>();
  card.safeArea = parent->Get<RectTransform>();
  card.frame = frame;
  if (!options.title.empty()) AddRibbon(card, options);
  if (!options.close.empty()) {
    card.closeButton = CloseButton(frame, options.close);
    card.closeButton->onClick.Subscribe(options.onClose);
  }
  return card;
}

Card& PopupCard(Controller& screen, const CardOptions& options) {
  CardOptions wired = options;
  // Set on a copy, as the caller's options are const. PlainCard uses the handler only if there is
  // a close button.
  if (!wired.onClose) wired.onClose = {&screen, [&screen] { Manager::Close(screen); }};
  Card& card = PlainCard(SafeArea(ScreenCanvas(screen)), wired);
  screen.sceneAnimation = AddAnimation(card.frame->Object());
  return card;
}

}  // namespace shelfwise::ui
