/*
 * Plays the game by putting a touch or key into the input state and then running a frame, so that
 * the game sees it. Taps, drags and waits are built from those single steps. Points count y from
 * the top here and from the bottom in the engine, so they pass through Flip on the way in and out.
 * Ui gathers what is on the screen without running a frame, and pictures and figures both come
 * from Draw.
 */
#include "tools/drive/driver.h"

#include <algorithm>
#include <cmath>

#include "engine/interface/interface_system.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/service.h"
#include "host/gl/offscreen_renderer.h"
#include "host/local/ads/test_ad_card.h"
#include "host/local/ads/test_banner.h"
#include "host/local/service_behaviour.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

constexpr int kDragSteps = 4;
/// The dates that a stored record can hold.
constexpr LocalTime kFirstDay = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
constexpr LocalTime kLastDay = std::chrono::local_days(std::chrono::year(9999) / 12 / 31);

// A start time already given is kept; otherwise the present local time fills the gap, so the game
// is built here with a start in any case.
GameOptions OnSteppedClock(GameOptions options) {
  if (!options.player.wallClockStart) options.player.wallClockStart = SystemLocalTime();
  return options;
}

const char* NameOf(SdkAdFormat format) {
  if (format == SdkAdFormat::Rewarded) return "rewarded";
  return format == SdkAdFormat::AppOpen ? "appOpen" : "interstitial";
}

}  // namespace

// The pointer leads into this view's own vector, so it is valid only while the view lives and its
// buttons stay unchanged.
const UiView::Button* UiView::FindButton(std::string_view name) const {
  const auto found = std::find_if(buttons.begin(), buttons.end(), [name](const Button& b) { return b.name == name; });
  return found == buttons.end() ? nullptr : &*found;
}

bool UiView::Shows(std::string_view part) const {
  return std::any_of(texts.begin(), texts.end(), [part](auto& text) { return text.find(part) != std::string::npos; });
}

Driver::Driver(DriverOptions options) : game(OnSteppedClock(std::move(options.game))) {
  Screen::Resize(options.size.x, options.size.y);
  if (!options.safeArea) return;
  // An area that sticks out is cut to the screen: on 540x960, one from y 40 to 1000 ends at 960.
  // The size must be set before this, as both Screen::Size and Flip depend on it.
  const Rect area = options.safeArea->Intersection({Vec2(0), Screen::Size()});
  // Put as a negation so that a width or height that is NaN is refused too.
  if (!(area.Width() > 0 && area.Height() > 0)) throw std::runtime_error("the safe area holds no part of the screen");
  // Flipping turns top into bottom, so the new lower corner takes its y from area.max: with a
  // height of 960, y 40 to 900 becomes 60 to 920.
  Screen::Resize(options.size.x, options.size.y, Rect{Flip({area.min.x, area.max.y}), Flip({area.max.x, area.min.y})});
}

// Defined here because the header only declares OffscreenRenderer, and unique_ptr needs the whole
// type to delete it.
Driver::~Driver() = default;

Vec2 Driver::Flip(Vec2 point) { return {point.x, Screen::Size().y - point.y}; }

void Driver::Frame() { game.GetPlayer().Frame(kFrameSeconds); }

// Rounds to whole frames: 0.1 s runs 6, while less than half a frame, or a negative time, runs
// none.
void Driver::Wait(double seconds) {
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

void Driver::Down(Vec2 point, int finger) {
  Input::Press(finger, Flip(point));
  Frame();
}

void Driver::Move(Vec2 point, int finger) {
  Input::Move(finger, Flip(point));
  Frame();
}

void Driver::Up(int finger) {
  Input::Release(finger);
  Frame();
}

void Driver::Press(Key key) {
  Input::PressKey(key);
  Frame();
}

void Driver::Type(const std::string& text) {
  if (!TypeIntoFocusedField(text)) throw std::runtime_error("no text field has the focus");
  Frame();
}

void Driver::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Driver::Tap(std::string_view button) {
  const UiView ui = Ui();
  // The centre is in the driver's points, and the other Tap flips it back for the engine.
  if (const auto* found = ui.FindButton(button)) return Tap(found->center);
  std::string others;
  for (const auto& other : ui.buttons) others += " " + other.name;
  throw std::runtime_error(fmt::format("no button '{}' can be reached on '{}'; there are:{}", button, ui.TopScreen(),
                                       others.empty() ? " none" : others));
}

void Driver::Drag(Vec2 from, Vec2 to) {
  Down(from);
  // From x 0 to 100 the moves land on 25, 50, 75 and 100, so the finger is at the end point before
  // it lifts. With press and release, a drag takes six frames.
  for (int step = 1; step <= kDragSteps; ++step) Move(glm::mix(from, to, static_cast<float>(step) / kDragSteps));
  Up();
}

void Driver::Skip(double seconds) {
  const auto by = std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
  // The limits are taken as distances from now, so the clock and the skip are not added up before
  // the sum is known to fit.
  if (by < kFirstDay - Clock::Now() || by > kLastDay - Clock::Now()) {
    throw std::runtime_error("the wall clock must stay within the years 1 to 9999");
  }
  Clock::SkipWallClock(by);
}

// Resume undoes these two steps in reverse order: focus goes first here and comes back last there.
void Driver::Pause() {
  game.GetPlayer().SetFocused(false);
  game.GetPlayer().SetPaused(true);
}

void Driver::Resume() {
  game.GetPlayer().SetPaused(false);
  game.GetPlayer().SetFocused(true);
}

void Driver::SetNetwork(bool reachable) { game.GetPlayer().SetNetworkReachable(reachable); }

void Driver::SetService(const std::string& name, const std::string& outcome, std::optional<double> delay) {
  const std::optional<ServiceOutcome> parsed = ParseServiceOutcome(outcome);
  if (!parsed) throw std::invalid_argument("the outcome must be ok, fail or silent");
  if (delay && *delay < 0) throw std::invalid_argument("the delay must not be negative");
  // The outcome and the delay are checked before this call changes anything. A delay of 0 counts
  // as given; only a missing one takes the default.
  if (!Service<ServiceBehaviour>().Set(name, *parsed, delay.value_or(ServiceBehaviour::kDefaultDelay))) {
    throw std::invalid_argument(fmt::format("there is no service '{}'", name));
  }
}

RunStats Driver::Draw() {
  // Made at the first draw, so a run that asks for no picture or figures needs no renderer.
  if (!renderer) renderer = std::make_unique<OffscreenRenderer>();
  DrawList list;
  FillDrawList(list);
  const RenderStats drawn = renderer->Draw(list, Screen::Width(), Screen::Height(), true);
  return {Clock::Frame(), Scenes::ObjectCount(), Log::ErrorCount(), drawn.drawCalls, drawn.triangles};
}

void Driver::Shot(const std::filesystem::path& file) {
  // Drawing first makes sure that the renderer exists and holds the present picture.
  Draw();
  renderer->SavePng(file);
}

RunStats Driver::Stats() { return Draw(); }

UiView Driver::Ui() const {
  UiView view;
  for (const Controller* screen : Manager::Stack()) view.screens.push_back(screen->SceneName());
  view.timeScale = Clock::TimeScale();
  view.banner = TestBanner::AnyVisible();
  if (const TestAdCard* card = TestAdCard::Showing()) view.ad = NameOf(card->Format());
  for (const ReachableButton& button : ReachableButtons()) {
    // Mirroring moves the centre but leaves the size as it is.
    view.buttons.push_back({button.name, Flip(button.rect.Center()), button.rect.Size()});
  }
  view.texts = VisibleTexts();
  return view;
}

}  // namespace shelfwise
