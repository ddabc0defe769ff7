/*
 * Draws a strip with a label at the top, middle or bottom of the safe area and keeps count of the
 * strips that are enabled. Create builds it hidden, and activating its object raises the count and
 * places it. While it is active, Update places it again each time, so it follows a change of the
 * screen.
 */
#include "host/local/ads/test_banner.h"

#include "engine/interface/canvas.h"
#include "engine/run_local.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "host/local/plain_card.h"

namespace shelfwise {
namespace {

constexpr Color kGround = Color::Hex(0x1d1a33);
constexpr Color kLetters = Color::Hex(0x9a96c0);
constexpr float kFontSize = 36;
/// Of the background, left showing above and below the advertisement.
constexpr float kRim = 2;

const RunLocal<int> visibleBanners;

// The comparisons rest on the order of the enumeration: values up to TopRight are at the top,
// those from BottomLeft on at the bottom, and the rest between.
float LevelOf(SdkBannerPosition position) {
  if (position <= SdkBannerPosition::TopRight) return 1;
  return position >= SdkBannerPosition::BottomLeft ? 0 : 0.5F;
}

}  // namespace

TestBanner& TestBanner::Create(SdkBannerPosition position) {
  const auto build = [position](SceneObject& root) {
    auto& banner = root.Add<TestBanner>();
    banner.level = LevelOf(position);
    banner.Build();
    root.SetActive(false);
  };
  return *Scenes::Persistent().Root().BuildChild("TestBanner", build).Get<TestBanner>();
}

bool TestBanner::AnyVisible() { return *visibleBanners > 0; }
Vec2 TestBanner::Size() { return {Screen::SafeArea().Size().x, kHeight * Canvas::ScaleFactor()}; }
void TestBanner::SetBackgroundColor(Color color) { background->SetTint(color); }

void TestBanner::Build() {
  Object().Add<Canvas>().SetSortOrder(plain::kBannerSortOrder);
  background = Object().AddChild("Background").Add<Image>();
  background->SetTint(kGround);
  // The pivot matches the level, so the strip grows inwards: at level 1 its top edge sits on the
  // safe area's top, at 0 its bottom edge on the bottom.
  background->Transform().SetPivot({0.5F, level});

  auto& face = background->Object().AddChild("Advertisement").Add<Image>();
  face.SetTint(kGround);
  face.Transform().SetAnchors({0, 0}, {1, 1});
  face.Transform().SetSizeDelta({0, -2 * kRim});
  Text& label = plain::AddLabel(face.Object(), "Test advertisement");
  label.SetFontSize(kFontSize);
  label.SetTint(kLetters);
}

void TestBanner::OnEnable() {
  ++*visibleBanners;
  FollowSafeArea();
}

void TestBanner::Update() { FollowSafeArea(); }
void TestBanner::OnDisable() { --*visibleBanners; }

void TestBanner::FollowSafeArea() {
  const Vec2 min = Screen::SafeArea().min / Screen::Size();
  const Vec2 max = Screen::SafeArea().max / Screen::Size();
  // With a screen 2000 high and a safe area from 100 to 1900, min.y is 0.05 and max.y is 0.95, so
  // level 0.5 gives 0.5.
  const float y = glm::mix(min.y, max.y, level);
  RectTransform& strip = background->Transform();
  strip.SetAnchors({min.x, y}, {max.x, y});
  strip.SetSizeDelta({0, kHeight});
  strip.SetAnchoredPosition(Vec2(0));
}

}  // namespace shelfwise
