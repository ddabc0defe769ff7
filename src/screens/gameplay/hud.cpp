/*
 * Builds the strip above the board as two lines in one box and hands its labels, meters and
 * objects to the clock, the move counter, the score, the combo counter and the board itself. Other
 * changes come in three ways: LimitWarning asks for its number, the combo bar listens to its
 * counter, and two opacity groups follow game events. AddHud reads the board from the screen, so
 * the screen's gameManager must be set by then.
 */
#include "screens/gameplay/hud.h"

#include "board/controller/game_sort_manager.h"
#include "board/score/combo_counter.h"
#include "board/score/game_clock.h"
#include "board/score/move_counter.h"
#include "board/score/score_manager.h"
#include "engine/interface/opacity_group.h"
#include "engine/tween.h"
#include "screens/gameplay/game_sort_controller.h"
#include "screens/gameplay/limit_warning.h"
#include "toolkit/debug/debug_switch_active.h"
#include "widgets/currency/counters.h"
#include "widgets/currency/currency_display.h"
#include "widgets/kit/kit.h"
#include "widgets/reveal/pop_in.h"

namespace shelfwise {
namespace {

/// The height below which the board begins, and the middles of the two lines above that.
constexpr float kHudHeight = 330;
// Measured down from the top edge, hence negative. In a HUD 330 high, the second line's middle
// lies 94 above the lower edge.
constexpr float kFirstLine = -96;
constexpr float kSecondLine = -236;
constexpr float kSideMargin = 36;

constexpr int kLowSeconds = 15;
constexpr int kLowMoves = 5;

constexpr float kFadeSeconds = 0.2F;
constexpr Vec3 kComboPunch{0.18F};
constexpr float kComboPunchSeconds = 0.25F;

RectTransform& AddLine(RectTransform& hud, std::string name, float middle) {
  auto& line = ui::Box(hud, {.name = std::move(name)});
  line.SetAnchors(ui::kTopLeft, ui::kTopRight);
  // Both offsets share one y, so the line has no height of its own: its children are placed around
  // that middle, and their own sizes decide how far they reach.
  line.SetOffsets({kSideMargin, middle}, {-kSideMargin, middle});
  return line;
}

void AddCoins(RectTransform& line, ScoreManager& score) {
  CurrencyDisplay& coins = ui::StageCoinCounter(line, {.width = 240, .at = {ui::kLeft, {14, 0}}});
  score.moneyAcquiredBoard = coins;

  // Popups show the player's purse in this corner.
  auto& group = coins.Object().GetOrAdd<OpacityGroup>();
  // The alpha is set outright and not counted, so a second Pause changes nothing and a single
  // UnPause brings the coins back.
  EventBus::AddListener<GameEvent>(&group, [&group](const GameEvent& event) {
    if (event.EventType == GameEvent::Type::Pause) group.SetAlpha(0);
    if (event.EventType == GameEvent::Type::UnPause) group.SetAlpha(1);
  });
}

// The callbacks passed in by AddObjectives hold the board by reference, so the board must outlive
// the pills.
void WarnWhenLow(const ui::PillParts& pill, int warnFrom, std::function<int()> amountLeft) {
  auto& warning = pill.root.Object().Add<LimitWarning>();
  warning.label = pill.label;
  warning.warnFrom = warnFrom;
  warning.amountLeft = std::move(amountLeft);
}

void AddObjectives(RectTransform& line, GameSortManager& board) {
  auto& row = ui::Row(line, {.name = "Objectives", .spacing = 30, .at = {ui::kCenter, {14, 0}}});
  // The pills are built before the board has been initialized with a stage. While a pill is
  // inactive, its LimitWarning does not ask the board for an amount.
  const auto addHidden = [&row](const ui::PillOptions& options) {
    const ui::PillParts pill = ui::Pill(row, options);
    pill.root.Object().SetActive(false);
    return pill;
  };

  const auto clock = addHidden({.name = "Clock", .icon = "Icons/clock", .size = {310, 100}});
  board.clock->objectiveDisplayGroup = clock.root.Object();
  board.clock->clockText = clock.label;
  // The cast drops the fraction, so 15.9 seconds count as 15 and already warn. It also makes the
  // pill beat once for each whole second, as LimitWarning reacts only when the number changes.
  WarnWhenLow(clock, kLowSeconds, [&board] { return static_cast<int>(board.clock->TimeLeft()); });

  const auto moves = addHidden({.name = "Moves", .icon = "Icons/moves", .size = {230, 100}});
  board.moveCounter->objectiveDisplayGroup = moves.root.Object();
  board.moveCounter->moveLeftText = moves.label;
  WarnWhenLow(moves, kLowMoves, [&board] { return board.moveCounter->MovesLeft(); });

  const auto filler =
      addHidden({.name = "NoObjective", .text = "No rush", .icon = "Icons/coffee_break", .size = {350, 100}});
  board.noObjectiveFiller = filler.root.Object();
}

void AddLevel(RectTransform& line, GameSortManager& board) {
  auto& row = ui::Row(line, {.name = "Level", .spacing = 20});
  ui::Pin(row, {ui::kLeft, {10, 0}});
  ui::Label(row, "Level");
  // The board keeps a list of title texts. This label joins the list and replaces none.
  board.stageTitleTexts.emplace_back(ui::Label(row, {.name = "Number", .color = ui::kGold}));
}

void AddComboBar(RectTransform& line, ComboCounter& combo) {
  auto& bar = ui::ProgressBar(line, {.name = "Combo", .tone = Tone::Orange, .size = {380, 64}});
  combo.durationMeter = bar;
  combo.countText = ui::Label(bar, {.name = "Count", .fontSize = 42});

  auto& group = bar.Object().Add<OpacityGroup>();
  // The bar starts transparent but active. The first count above 0 fades it in.
  group.SetAlpha(0);
  combo.onCountChanged.Subscribe(&group, [&group](int count) {
    // Stops a fade that is still running, so that a combo which ends and starts again within 0.2
    // seconds does not have two fades working on one alpha.
    tween::KillAll(group);
    tween::Fade(group, count > 0 ? 1 : 0, kFadeSeconds);
    if (count <= 0) return;
    tween::KillAll(group.Object());
    // A punch that is cut short leaves the scale wherever it was. Without this reset, quick combos
    // would start from a wrong size and the bar would drift. A count of 0 returns earlier and lets
    // the last punch run out.
    group.Object().SetLocalScale(Vec3(1));
    tween::PunchScale(group.Object(), kComboPunch, kComboPunchSeconds, 1);
  });
}

void AddViewerButton(RectTransform& line, GameSortController& screen) {
  constexpr ui::Spot kBesideHiddenButton{ui::kRight, {-140, 0}};
  auto& view = ui::Button(
      line,
      {.name = "DebugEditStage", .label = "View", .tone = Tone::Grey, .size = {150, 80}, .at = kBesideHiddenButton},
      screen, &GameSortController::DebugEditStage);
  // The button is built and wired in each build, and this component decides whether it shows.
  view.Object().Add<DebugSwitchActive>().mode = DebugSwitchActive::Modes::ShowInDebugBuild;
}

void AddNoMoveNotice(RectTransform& line, GameSortManager& board) {
  // The middle lies 246 below the top of the HUD, so the notice reaches from 171 to 321. That
  // keeps it clear of the first line's pills, which end at 146, and inside the HUD's 330.
  auto& notice = ui::Box(line, {.name = "NoMoveNotice", .size = {ui::kFill, 150}, .at = {ui::kCenter, {0, -10}}});
  ui::Button(notice,
             {.name = "OnConfirmOutOfMove",
              .label = "Shelves are stuck!",
              .icon = "Icons/no_moves",
              .tone = Tone::Red,
              .size = {ui::kFill, 150}},
             board, &GameSortManager::OnConfirmOutOfMove);
  AddPopIn(notice, PopIn::WhenAsked);
  notice.Object().SetActive(false);
  board.outOfMoveNotification = notice.Object();
}

/// The popups that end an attempt put counters of their own where the HUD's are.
void HideUnderResults(RectTransform& hud, const GameSortManager& board) {
  auto& group = hud.Object().Add<OpacityGroup>();
  // A Pause during play leaves the HUD visible, since the board is asked at the moment of the
  // event. UnPause does not undo the hiding, only Revive does. The coins have a group of their
  // own, so the two alphas do not overwrite each other.
  EventBus::AddListener<GameEvent>(&group, [&group, &board](const GameEvent& event) {
    if (event.EventType == GameEvent::Type::Pause && board.GameHasEnded()) group.SetAlpha(0);
    if (event.EventType == GameEvent::Type::Revive) group.SetAlpha(1);
  });
}

}  // namespace

void AddHud(ui::Node safeArea, GameSortController& screen) {
  GameSortManager& board = *screen.gameManager;
  auto& hud = ui::Box(safeArea, {.name = "Hud", .size = {ui::kFill, kHudHeight}, .at = {ui::kTop}});

  HideUnderResults(hud, board);

  auto& first = AddLine(hud, "FirstLine", kFirstLine);
  AddCoins(first, *board.scoreManager);
  AddObjectives(first, board);
  ui::Button(first, {.name = "OnSettingButton", .icon = "Icons/pause", .tone = Tone::Blue, .at = {ui::kRight}}, screen,
             &GameSortController::OnSettingButton);

  auto& second = AddLine(hud, "SecondLine", kSecondLine);
  AddLevel(second, board);
  AddComboBar(second, board.scoreManager->ComboCounter());
  AddViewerButton(second, screen);
  // Added last, so that it lies over the level, the combo bar and the viewer button, which share
  // its line.
  AddNoMoveNotice(second, board);
}

void AddStartShield(ui::Node canvas, GameSortManager& board) {
  // The dimmer has a strength of 0, as it is there to catch touches and not to be seen.
  Image& shield = ui::Dimmer(canvas, 0);
  shield.Object().SetName("StartShield");
  board.gameStartAnimShield = shield.Object();
}

}  // namespace shelfwise
