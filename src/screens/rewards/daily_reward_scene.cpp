/*
 * Builds the daily gift popup: one plate for each day of the reward asset, then the countdown and
 * the two claim buttons. A plate carries the looks of its states on top of each other, and
 * `DayRewardDisplayItem` gets references to them to switch between. Without the asset there are no
 * days, but the rest of the popup is still built.
 */
#include "screens/rewards/daily_reward_scene.h"

#include "content/quests/daily_login_reward_data.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "screens/rewards/daily_reward_controller.h"
#include "screens/rewards/day_reward_display_item.h"
#include "widgets/kit/kit.h"
#include "widgets/popups/item_pieces.h"
#include "widgets/popups/item_received_thumbnail.h"

namespace shelfwise {
namespace {

constexpr float kDayHeight = 260;
// Used inside the grid and between the grid and the last day, so that all the gaps are equal.
constexpr float kDayGap = 16;
constexpr float kThumbnailSize = 146;
constexpr Vec2 kClaimSize{620, 150};

/// Covers the plate of a day, and shows only once the day is in that state.
Image& AddStateTile(ui::Node plate, Tone tone) {
  Image& tile = ui::Panel(plate, {.surface = ui::Surface::Tile, .tone = tone, .size = Vec2(ui::kFill)});
  tile.Object().SetActive(false);
  return tile;
}

DayRewardDisplayItem& AddDay(ui::Node parent, const DayData& day) {
  Image& plate = ui::Panel(parent, {.name = "Day", .surface = ui::Surface::Plate, .size = {ui::kFill, kDayHeight}});
  auto& item = plate.Object().Add<DayRewardDisplayItem>();
  const ui::Spot heading{ui::kTop, {0, -18}};
  // The heading exists three times, here and on both state tiles, because a tile covers the one on
  // the plate. All three go into `dayTexts`, so that they can be given the same text.
  item.dayTexts.emplace_back(ui::Label(plate, {.style = ui::TextStyle::Heading, .fontSize = 42, .at = heading}));

  Image& next = AddStateTile(plate, Tone::Orange);
  // `next` refers to the image in the scene and not to a local object, so the capture stays valid
  // after this function returns.
  item.onUnlocked.Subscribe(&next, [&next] { next.Object().SetActive(true); });
  item.dayTexts.emplace_back(ui::Label(next, {.fontSize = 42, .tone = Tone::Orange, .at = heading}));
  ui::Glow(next, {.size = Vec2(kDayHeight), .at = {ui::kCenter, {0, -14}}});
  Image& received = AddStateTile(plate, Tone::Green);
  item.dayTexts.emplace_back(ui::Label(received, {.fontSize = 42, .tone = Tone::Green, .at = heading}));

  // Added after the state tiles, which would otherwise cover the thumbnails.
  auto& payouts = ui::Row(plate, {.name = "Payouts", .spacing = 70, .at = {ui::kCenter, {0, -14}}});
  // Makes one thumbnail for each payout, with no item in it yet.
  for (std::size_t i = 0; i < day.RewardPayouts.size(); ++i) {
    item.thumbnails.emplace_back(ui::ItemThumbnail(payouts, {.size = kThumbnailSize}));
  }

  Image& tick = ui::Badge(plate, {.name = "Received", .tone = Tone::Green}).root;
  ui::Picture(tick, "Icons/check", {.size = Vec2(46)});
  tick.Object().SetActive(false);
  // The tile and the tick belong together: both start hidden and both mark the day as received.
  item.receivedMarks = {received.Object(), tick.Object()};
  item.lockCover = ui::Picture(plate, "Icons/lock", {.size = Vec2(60), .at = {ui::kTopRight, {10, 10}}}).Object();
  return item;
}

/// The last day, the richest, has a row to itself.
void AddDays(DailyRewardController& screen, ui::Node card) {
  auto& days = ui::Column(card, {.name = "Days", .spacing = kDayGap, .size = {ui::kFill, 0}});
  auto& grid = ui::Grid(days, {.spacing = kDayGap, .size = {ui::kFill, 0}});
  for (const DayData& day : screen.rewardData->DaysData) {
    // Compares addresses, so a day with the same rewards as the last is not mistaken for it. This
    // needs the loop to go by reference; a copy would never match. The items keep the order of
    // `DaysData` although they have different parents.
    screen.dayItems.emplace_back(AddDay(&day == &screen.rewardData->DaysData.back() ? days : grid, day));
  }
}

}  // namespace

void BuildDailyReward(Scene& scene) {
  auto& screen = scene.Root().Add<DailyRewardController>();
  auto& card = ui::PopupCard(screen, {.title = "Daily gift", .close = "Close", .width = 920, .spacing = 22});
  // Has to be loaded before `AddDays`, which reads it through the screen.
  screen.rewardData = Resources::Load<DailyLoginRewardData>(DailyLoginRewardData::kPath);
  if (screen.rewardData) AddDays(screen, card);

  screen.noRewardObjects.emplace_back(ui::Label(card, "Your next gift arrives in", ui::TextStyle::Body).Object());
  // Not among `noRewardObjects`: while a gift waits, this text stays and reads "Claim Gift".
  screen.countdownText = ui::Label(card, {.style = ui::TextStyle::Heading, .size = {ui::kFill, 76}});
  screen.doubleClaimButton =
      ui::Button(card, {.name = "GetDoubleReward", .label = "Claim x2", .icon = "Icons/video", .size = kClaimSize},
                 screen, &DailyRewardController::GetDoubleReward)
          .Object();
  // Wrapped in a lambda because `GetDailyReward` has to be told not to double the reward.
  const auto claim = [&screen] { screen.GetDailyReward(false); };
  screen.claimButton =
      ui::Button(card, {.name = "GetDailyReward", .label = "Claim", .tone = Tone::Blue, .size = kClaimSize}, screen,
                 claim)
          .Object();
}

}  // namespace shelfwise
