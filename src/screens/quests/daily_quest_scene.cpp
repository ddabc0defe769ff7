/*
 * Builds the daily quest popup: the day's row with its chest, an empty column for the quests, and
 * the template from which the controller makes their rows. Buttons call methods of the controller
 * or of a row's item, while the item's signals switch what the row shows. The controller's Start
 * uses the references set here, so they must be in place before it runs.
 */
#include "screens/quests/daily_quest_scene.h"

#include "content/asset_load_wrapper.h"
#include "engine/scene.h"
#include "screens/quests/daily_quest_controller.h"
#include "screens/quests/daily_quest_display_item.h"
#include "screens/rewards/payouts.h"
#include "toolkit/audio/audio_manager.h"
#include "widgets/debug/debug_mode_button.h"
#include "widgets/kit/kit.h"
#include "widgets/popups/item_pieces.h"
#include "widgets/popups/item_received_thumbnail.h"

namespace shelfwise {
namespace {

constexpr float kRowHeight = 180;
constexpr float kDayRowHeight = 240;
/// Where the description and the bar begin, and how wide they are.
constexpr float kTextLeft = 184;
constexpr float kTextWidth = 404;
constexpr Vec2 kActionSize{196, 112};
constexpr ui::Spot kActionSpot{ui::kRight, {-24, 4}};

// Both kinds of row get their bar here. The item's ShowProgress writes to the two references, so a
// row that skipped this could not be updated.
void AddProgress(QuestDisplayItem& item, Tone tone, float y) {
  Slider& bar = ui::ProgressBar(item, {.tone = tone, .size = {kTextWidth, 54}, .at = {ui::kLeft, {kTextLeft, y}}});
  item.progressBar = bar;
  item.progressText = ui::Label(bar, {.fontSize = 38});
}

/// The right end of a row shows `underWay`, then `claim` while the reward waits, and at last a tick.
void SwitchActionByState(QuestDisplayItem& item, SceneObject& underWay, SceneObject& claim) {
  // The offset of 122 is 24 + 196 / 2, the action button's own offset plus half its width, so it
  // has to follow when kActionSpot or kActionSize changes.
  Image& tick =
      ui::Badge(item, {.name = "Done", .tone = Tone::Green, .size = Vec2(104), .at = {ui::kRight, {-122, 4}}}).root;
  ui::Picture(tick, "Icons/check", {.size = Vec2(64)});

  // The lambda holds its own array of pointers and is copied into both subscriptions, so it still
  // works after this function has returned. The objects it points to belong to the row.
  const auto showOnly = [choices = std::array{&underWay, &claim, &tick.Object()}](const SceneObject& shown) {
    for (SceneObject* choice : choices) choice->SetActive(choice == &shown);
  };
  // UpdateDisplay raises no signal for a quest still under way, so that look must be set here as
  // the starting one.
  showOnly(underWay);
  item.onRewardPending.Subscribe(&item, [showOnly, &claim] { showOnly(claim); });
  item.onCompleted.Subscribe(&item, [showOnly, &tick] { showOnly(tick.Object()); });
}

// Lays out a row without knowing its quest; the item's Setup fills in the words, the thumbnail and
// the progress afterwards.
void BuildQuestRow(SceneObject& row) {
  ui::Place(row, {ui::kFill, kRowHeight});
  ui::Background(row, ui::Surface::Plate);
  auto& item = row.Add<QuestDisplayItem>();
  item.rewardThumbnail = ui::ItemThumbnail(row, {.size = 124, .at = {ui::kLeft, {30, 12}}});
  item.toastTemplate = ui::ItemToastTemplate();
  item.toastAnchor = item.rewardThumbnail->Object();
  item.descriptionText = ui::Label(row, {.style = ui::TextStyle::Heading,
                                         .fontSize = 44,
                                         .align = TextAlign::Left,
                                         .size = {kTextWidth, 84},
                                         .at = {ui::kLeft, {kTextLeft, 38}}});
  AddProgress(item, Tone::Green, -32);

  // Go and Claim take the same spot and size, and rely on SwitchActionByState to show just one of
  // them.
  auto& go =
      ui::Button(row, {.name = "OnGoButton", .label = "Go", .tone = Tone::Blue, .size = kActionSize, .at = kActionSpot},
                 item, &QuestDisplayItem::OnGoButton);
  auto& claim = ui::Button(row, {.name = "ReceiveReward", .label = "Claim", .size = kActionSize, .at = kActionSpot},
                           item, &QuestDisplayItem::ReceiveReward);
  SwitchActionByState(item, go.Object(), claim.Object());
  ui::DebugModeButton(row, "DebugDoTask", "+1", {ui::kTopLeft})
      .onClick.Subscribe(&item, &QuestDisplayItem::DebugDoTask);
}

void MakeWayForToasts(Text& caption) {
  // The caption vanishes at once, waits 1 second and fades in over 0.3, so it is whole again after
  // 1.3 seconds. The wait equals the controller's kToastSeconds but is a separate constant, so a
  // change to one needs the other.
  constexpr float kToastSeconds = 1;
  constexpr float kFadeSeconds = 0.3F;
  caption.SetAlpha(0);
  tween::Fade(caption, 1, kFadeSeconds).SetDelay(kToastSeconds);
}

void AddDayRow(DailyQuestController& screen, ui::Node card) {
  Image& row = ui::Panel(card, {.name = "Day", .surface = ui::Surface::Tile, .size = {ui::kFill, kDayRowHeight}});
  auto& item = row.Object().Add<DailyQuestDisplayItem>();
  screen._totalDailyQuestDisplay = item;

  Image& chest = ui::Picture(row, "Icons/chest", {.size = Vec2(150), .at = {ui::kLeft, {22, 12}}});
  // onCompleted is raised at every update of a claimed set, so its handlers must bear repeating.
  // It also comes during Setup, which opens the chest at once for a set claimed earlier.
  item.onCompleted.Subscribe(&chest, [&chest] { chest.SetPicture("Icons/chest_open"); });
  Text& caption = ui::Label(row, {.text = "Claim them all to\nopen the chest!",
                                  .fontSize = 42,
                                  .tone = Tone::Violet,
                                  .align = TextAlign::Left,
                                  .at = {ui::kLeft, {kTextLeft, 44}}});
  item.onCompleted.Subscribe(&caption, [&caption] { caption.SetText("Well done!\nMore tomorrow."); });
  screen._onDayRewardClaimed.Subscribe(&caption, [&caption] { MakeWayForToasts(caption); });
  AddProgress(item, Tone::Orange, -46);

  Image& lock = ui::Picture(row, "Icons/lock", {.size = kActionSize, .at = kActionSpot});
  // The button calls the controller and not the item's ReceiveReward, because the day's reward
  // shows toasts and closes the popup where a quest's reward opens the item popup.
  auto& claim =
      ui::Button(row, {.name = "ReceiveDayCompleteReward", .label = "Open", .size = kActionSize, .at = kActionSpot},
                 screen, &DailyQuestController::ReceiveDayCompleteReward);
  SwitchActionByState(item, lock.Object(), claim.Object());
  // ShowToasts spreads its toasts evenly to both sides of this box, so moving it moves the whole
  // group.
  screen._dayClaimRewardToastPivot = ui::Box(row, {.name = "Toasts", .at = {ui::kCenter, {10, 36}}}).Object();
}

}  // namespace

void BuildDailyQuest(Scene& scene) {
  auto& screen = scene.Root().Add<DailyQuestController>();
  screen.rowTemplate = Template("Quest", BuildQuestRow);
  screen.toastTemplate = ui::ItemToastTemplate();
  screen._buySkinTask = AssetLoadWrapper::LoadQuestTaskTypeData("BuySkin");
  // Raised once the reward's batch has closed, so the counters are updated after the payout and
  // its mark are stored.
  screen._onDayRewardClaimed.Subscribe(&screen, [] {
    UpdateCountersAfterGrant();
    AudioManager::Instance().PlaySfx("reward");
  });

  auto& card = ui::PopupCard(screen, {.title = "Daily quests", .close = "Close", .width = 960, .spacing = 20});
  AddDayRow(screen, card);
  // Keep this column to quest rows: the controller takes its number of children for the place of
  // the last row.
  screen._questDisplayGroup = ui::Column(card, {.name = "Quests", .spacing = 12, .size = {ui::kFill, 0}}).Object();
  ui::Label(card, "Quests start over at midnight.", ui::TextStyle::Note);
  ui::DebugModeButton(*card.safeArea, "DebugGoToNextDay", "+day", {ui::kBottomLeft, {24, 24}})
      .onClick.Subscribe(&screen, &DailyQuestController::DebugGoToNextDay);
}

}  // namespace shelfwise
