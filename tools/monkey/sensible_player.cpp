/*
 * Plays one step at a time: it looks at the screen and the board, drags a good or taps a button
 * picked by weight, and waits. `PlaySensibly` takes a single step. `GetOn` repeats steps until its
 * goal or its deadline, and steers them with an `Aim` that shifts the weights: towards the home
 * screen first if asked, and from there towards play. To accept a stage that has goods within
 * reach, it puts a finger on one and sees whether the game picks it up.
 */
#include "tools/monkey/sensible_player.h"

#include "board/controller/game_sort_manager.h"
#include "playerdata/lives/user_life_ticket.h"
#include "tools/monkey/chance.h"
#include "tools/monkey/move_chooser.h"

namespace shelfwise::monkey {
namespace {

constexpr double kPatienceSeconds = 240;
constexpr double kSecondsToEarnReward = 3.5;
// Other buttons weigh 1, so a single leading button beside four others holds 12 of 16 shares. None
// drops to 0, so an unfamiliar screen can still be left.
constexpr int kLeadsOnWeight = 12;

enum class Aim { Play, Home };

bool LeadsOn(const std::string& button, Aim aim) {
  static const std::set<std::string> always{"CloseAd",      "Confirm",        "OnOkButton",        "OnDisplayClicked",
                                            "OnNextButton", "OnGiveUpButton", "OnSkipRewardButton"};
  static const std::set<std::string> toPlay{"OnPlayButton", "OnResumeButton", "OnKeyBack", "Retry"};
  static const std::set<std::string> toHome{"OnSettingButton", "OnHomeButton", "OnQuitButton", "GoHome"};
  return always.contains(button) || (aim == Aim::Play ? toPlay : toHome).contains(button);
}

/// On the shop's or the skins' tab of the home screen, the home tab is the way to play, and home itself.
bool LeadsBackHome(const std::string& button, const UiView& ui) {
  return button == "HomeTab" && !ui.FindButton("OnPlayButton");
}

void TapAButton(Phone& phone, const UiView& ui, Random& random, Aim aim) {
  struct Choice {
    const UiView::Button* button;
    int weight;
  };
  std::vector<Choice> choices;
  for (const auto& button : ui.buttons) {
    const bool leadsOn = LeadsOn(button.name, aim) || LeadsBackHome(button.name, ui);
    choices.push_back({&button, leadsOn ? kLeadsOnWeight : 1});
  }
  if (!choices.empty()) phone.Tap(*PickByWeight(random, choices).button);
}

bool IsClear(const UiView& ui, std::string_view screen) {
  return ui.TopScreen() == screen && ui.ad.empty() && ui.timeScale > 0;
}

bool IsInPlay(const UiView& ui, const std::optional<BoardView>& board) {
  return IsClear(ui, "GameSort") && board && board->started && !board->won && !board->lost;
}

void Step(Phone& phone, const UiView& ui, const std::optional<BoardView>& board, Random& random, Aim aim) {
  // A tutorial may cover the settings button, and want either a move or a tap.
  const bool wantsButton = ui.FindButton("OnSettingButton") ? aim == Aim::Home : OneIn(random, 2);
  // A move is looked for only in play; when there is none, the step falls back to a tap.
  const auto move = IsInPlay(ui, board) && !wantsButton ? ChooseMove(*board, random) : std::nullopt;
  if (move) {
    phone.Drag(move->from, move->to);
  } else {
    // Mostly waits for the reward before the tap; one time in four it taps at once.
    if (ui.ad == "rewarded" && !OneIn(random, 4)) phone.Wait(kSecondsToEarnReward);
    TapAButton(phone, ui, random, aim);
  }
  phone.Wait(random.Range(0.1F, 1.0F));
}

/// Where a finger might take something.
std::vector<Vec2> GoodsWithinReach(const BoardView& board) {
  std::vector<Vec2> points;
  for (const BoardView::Shelf& shelf : board.shelves) {
    if (shelf.lock > 0 || shelf.web > 0 || shelf.door) continue;
    for (std::size_t slot = 0; slot < shelf.slots.size(); ++slot) {
      if (shelf.slots[slot] && !shelf.rows.front().at(slot).empty()) points.push_back(*shelf.slots[slot]);
    }
  }
  return points;
}

/// The board answers a finger, and there is a way out of it.
bool CanPlay(Phone& phone, const UiView& ui, const std::optional<BoardView>& board, Random& random) {
  if (!IsInPlay(ui, board) || !board->idle || !ui.FindButton("OnSettingButton")) return false;
  const std::vector<Vec2> goods = GoodsWithinReach(*board);
  if (goods.empty()) return true;  // Only a powerup or a replay helps here, which is fair.
  phone.Down(Pick(random, goods));
  // Must be asked while the finger is down. `Down` has already run a frame, so the game has had
  // its chance to react.
  const bool lifted = GameSortManager::Instance() && GameSortManager::Instance()->PickingUpItem();
  phone.Up();
  return lifted;
}

}  // namespace

void PlaySensibly(Phone& phone, Random& random) { Step(phone, phone.Ui(), phone.Board(), random, Aim::Play); }

void GetOn(Phone& phone, Random& random, bool byWayOfHome) {
  phone.LiftFingers();
  phone.RestoreServices();
  Aim aim = byWayOfHome ? Aim::Home : Aim::Play;
  for (const double deadline = Clock::RealTime() + kPatienceSeconds; Clock::RealTime() < deadline;) {
    const UiView ui = phone.Ui();
    const std::optional<BoardView> board = phone.Board();
    const bool atHome = IsClear(ui, "Home") && ui.FindButton("OnPlayButton");
    // From here on a stage counts. With a life left, the next steps look for the way to play, and
    // `CanPlay` ends the loop.
    if (atHome) aim = Aim::Play;
    // At home only a lack of lives is an end; elsewhere a stage counts only once the aim is play.
    if (atHome ? UserLifeTicket::OutOfLife() : aim == Aim::Play && CanPlay(phone, ui, board, random)) {
      return phone.CountRecovery();
    }
    Step(phone, ui, board, random, aim);
  }
  // An aim that is still home means that the home screen was never seen clear and with its play
  // button.
  phone.Fail(aim == Aim::Home ? "a patient player cannot get home" : "a patient player cannot get to play");
}

}  // namespace shelfwise::monkey
