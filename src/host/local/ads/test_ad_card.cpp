/*
 * Shows one full-screen test ad at a time and reports taps, the reward and the closing through the
 * callbacks in its options. Show refuses while `showing` holds a card; otherwise it builds one
 * under the persistent root. From then on Update adds up real time, which decides when the close
 * button appears and when a rewarded ad pays out. Close frees the slot and ends the card.
 */
#include "host/local/ads/test_ad_card.h"

#include <cmath>

#include "engine/clock.h"
#include "engine/run_local.h"
#include "engine/scene.h"
#include "host/local/plain_card.h"

namespace shelfwise {
namespace {

constexpr Color kGroundTop = Color::Hex(0x2c3154);
constexpr Color kGroundBottom = Color::Hex(0x14162a);
constexpr Color kMuted = Color::Hex(0xaab1d6);
constexpr Color kEarned = Color::Hex(0x6fdc8c);
constexpr Color kFaintWhite = kWhite.WithAlpha(0.14F);
/// So that a whole number of frames adds up to a whole second.
constexpr float kRoundingSlack = 0.001F;

const RunLocal<Ref<TestAdCard>> showing;

const char* TitleOf(SdkAdFormat format) {
  if (format == SdkAdFormat::Rewarded) return "Rewarded";
  return format == SdkAdFormat::AppOpen ? "App open" : "Interstitial";
}

void Place(InterfaceElement& element, Vec2 anchor, Vec2 offset) {
  element.Transform().SetAnchor(anchor);
  element.Transform().SetAnchoredPosition(offset);
}

Text& AddLine(SceneObject& parent, std::string_view text, float fontSize, Color color) {
  Text& line = plain::AddLabel(parent, text);
  line.SetFontSize(fontSize);
  line.SetTint(color);
  return line;
}

}  // namespace

bool TestAdCard::Show(TestAdOptions options) {
  if (Showing()) return false;
  // The options are moved into the component, so they are empty here once the builder has run.
  Scenes::Persistent().Root().BuildChild("TestAdCard", [&options](SceneObject& root) {
    *showing = root.Add<TestAdCard>(std::move(options));
    (*showing)->Build();
  });
  return true;
}

const TestAdCard* TestAdCard::Showing() { return showing->Get(); }

void TestAdCard::Build() {
  plain::CoverGame(Object(), plain::kAdSortOrder, kWhite).gradient = {kGroundTop, kGroundBottom};
  SceneObject& area = plain::AddSafeArea(Object());
  AddPoster(area);
  AddCloseButton(area);
  AddProgress(area);
  // This goes last, as it uses the close button, the bar and the status line that the calls above
  // create.
  ShowProgress();
}

void TestAdCard::AddPoster(SceneObject& parent) {
  const Vec2 middle(0.5F);
  Image& screen = plain::AddRoundedBox(parent, "Screen", kFaintWhite, {plain::kWidth, 520});
  Place(screen, middle, {0, 330});
  auto& play = screen.Object().AddChild("Play").Add<Image>();
  play.SetPicture("Icons/play");
  play.Transform().SetSize(Vec2(200));

  Place(AddLine(parent, "Test advertisement", 80, kWhite), middle, {0, -50});
  const std::string caption = fmt::format("{} · {}", TitleOf(options.format), options.caption);
  Place(AddLine(parent, caption, 44, kMuted), middle, {0, -145});

  Button& link = plain::AddMainButton(parent, "ClickAd", "Learn more", 460);
  Place(link, middle, {0, -320});
  // A tap on the link only reports the click; the card stays up.
  link.onClick.Subscribe(options.onClicked);
}

void TestAdCard::AddCloseButton(SceneObject& parent) {
  Image& disc = plain::AddRoundedBox(parent, "CloseAd", kWhite.WithAlpha(0.22F), Vec2(plain::kRowHeight));
  disc.SetPicture("Kit/circle");
  Place(disc, {1, 1}, Vec2(-105));
  auto& cross = disc.Object().AddChild("Cross").Add<Image>();
  cross.SetPicture("Icons/close");
  cross.Transform().SetSize(Vec2(72));
  disc.Object().Add<Button>().onClick.Subscribe(this, &TestAdCard::Close);
  closeButton = disc.Object();
}

void TestAdCard::AddProgress(SceneObject& parent) {
  const Vec2 bottom(0.5F, 0);
  status = AddLine(parent, "", 48, kMuted);
  Place(*status, bottom, {0, 250});

  auto& groove = parent.AddChild("Groove").Add<Image>();
  groove.SetTint(kFaintWhite);
  groove.Transform().SetSize({plain::kWidth, 12});
  Place(groove, bottom, {0, 170});
  progress = groove.Object().AddChild("Progress").Add<Image>();
  progress->Transform().Stretch();
}

void TestAdCard::Update() {
  watched += Clock::RealDelta();
  // The slack lets 180 frames of 1/60 s count as 3 s even if their sum is 2.9999. The flag keeps
  // the reward to one per card.
  if (options.format == SdkAdFormat::Rewarded && !rewardEarned && watched + kRoundingSlack >= kSecondsBeforeReward) {
    rewardEarned = true;
    options.onRewardEarned();
  }
  ShowProgress();
}

// After 1.5 s a rewarded card has its bar at 1.5 / 3, half full, and reads "Reward in 2 s". The
// other formats fill the bar in 1 s and leave the status line empty.
void TestAdCard::ShowProgress() {
  const bool rewarded = options.format == SdkAdFormat::Rewarded;
  const float length = rewarded ? kSecondsBeforeReward : kSecondsBeforeClose;
  // Rewarded cards can also be closed after 1 s. Closing before 3 s ends the updates, and no
  // reward is given.
  closeButton->SetActive(watched + kRoundingSlack >= kSecondsBeforeClose);
  progress->SetFillAmount(watched / length);
  if (rewardEarned) {
    status->SetText("Reward earned");
    status->SetTint(kEarned);
    progress->SetTint(kEarned);
  } else if (rewarded) {
    status->SetText(fmt::format("Reward in {} s", std::ceil(length - watched)));
  }
}

// `showing` is cleared before onClosed runs, so that the callback can already show another card.
void TestAdCard::Close() {
  *showing = nullptr;
  Object().SetActive(false);
  Object().Destroy();
  options.onClosed();
}

}  // namespace shelfwise
