// What each powerup does to the board, and when it is given back.
#include "board/board_geometry.h"
#include "board/items/matchable_item_base.h"
#include "board/powerups/match_wand.h"
#include "board/powerups/powerup_magnet.h"
#include "board/score/combo_effect.h"
#include "board/score/score_manager.h"
#include "board/setup/stage_setup.h"
#include "board/shelves/shelf.h"
#include "board/shelves/shelf_single.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/interface/text.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"
#include "screens/gameplay/game_sort_controller.h"
#include "tests/board/powerup_test.h"
#include "tests/support/in_house_ads.h"

namespace shelfwise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(PowerupTest, TheWandTakesTheFirstKindWithThreeInViewEvenFromBehind) {
  // Two rows of a shelf are in view, and a lock does not hide them. The third b is in a third row,
  // so b does not count. Both a and c have three in view, and a is met first.
  Deal({"k b a | a _ _ | b _ _", "lock1: b c _ | c a c", "_ _ _"});
  Own("match_wand", 2);
  Tap("match_wand");
  driver->Tap("match_wand");  // While the first is at work.
  // The second tap and this drag both come too early and are ignored, which leaves one wand owned
  // and one move counted.
  Drag({0, 1}, {2, 0});
  Settle();
  EXPECT_EQ(Shelves(), Rows({"k b _ | _ _ _ | b _ _", "b c _ | c _ c", "_ _ _"}));
  EXPECT_EQ(Attempt().Score, 3);
  EXPECT_EQ(Attempt().MoveCount, 1);
  EXPECT_EQ(Attempt().PowerupsUseCount["match_wand"], 1);
  EXPECT_EQ(Stage().ScoreManager().ComboCount(), 1);
  EXPECT_EQ(Owned("match_wand"), 1);
}

TEST_F(PowerupTest, TheWandWinsWithTheLastAllowedMove) {
  // The use costs the only move and clears the last set at the same time. The win must take
  // precedence over running out of moves.
  Deal({"a a _", "a _ _"}, {.moves = 1});
  Use("match_wand");
  EXPECT_TRUE(Stage().HasWon());
}

TEST_F(PowerupTest, TheWandsTapModeTakesTheChosenKindIfThreeAreInView) {
  Deal({"a a b", "a b b", "c c _ | _ _ _ | c _ _"});
  auto& wand = *PowerupManager::Instance()->Object().GetInChildren<MatchWand>();
  // The third c is in a third row and out of view, so this click does nothing. It must not keep
  // the next click from taking the three b.
  wand.OnClick(ItemAt({2, 0}));
  wand.OnClick(ItemAt({0, 2}));
  Settle();
  EXPECT_EQ(Shelves(), Rows({"a a _", "a _ _", "c c _ | _ _ _ | c _ _"}));
}

TEST_F(PowerupTest, APowerupWithNoTargetSaysSoAndIsGivenBack) {
  // Each kind has only two goods in view, with the third in the last row. The wand finds no set,
  // and the clone finds no whole kind to change.
  const Rows board{"a b _ | a b _ | a b _", "_ _ _"};
  Deal(board);
  for (const auto& [id, reason] : {std::pair("match_wand", "Magic wand can't be used right now."),
                                   std::pair("clone_swap", "Already transformed everything.")}) {
    Own(id, 1);
    Tap(id);
    AwaitScreen("Popup");
    EXPECT_TRUE(Ui().Shows(reason));
    Tap("OnOkButton");
    AwaitScreen("GameSort");
    EXPECT_EQ(Owned(id), 1);
  }
  EXPECT_EQ(Shelves(), board);
  // A move after the refusals shows that touches are on again and that the refused uses were not
  // counted as moves.
  Play({0, 0}, {1, 0});
  EXPECT_EQ(Attempt().MoveCount, 1);
}

TEST_F(PowerupTest, OnlyAUseThatActsIsCreditedToTheQuestsAndTheAttempt) {
  // No kind has three in view, and none but the clone's own stands whole in the two front rows.
  Deal({"a b _ | a b _ | a b _", "_ _ _", "c d e | c d e | c d e", "_ _ _"});
  UserStageProgress::CompleteStage(UserQuest::StageUnlockQuest);
  int deeds = 0;
  UserQuest::AddTaskListener("UsePowerup", {&log, [&deeds](std::string_view, int value) { deeds += value; }});
  for (const char* id : {"match_wand", "clone_swap"}) {
    Own(id, 1);
    // Repeated, so that a credit given at the tap and not taken back would add up.
    for (int tap = 0; tap < 3; ++tap) {
      Tap(id);
      AwaitScreen("Popup");
      Tap("OnOkButton");
      AwaitScreen("GameSort");
    }
    EXPECT_EQ(Owned(id), 1);
    EXPECT_EQ(Attempt().PowerupsUseCount[id], 0) << id;
  }
  EXPECT_EQ(deeds, 0);

  // The shuffle has something to act on. It shows that the listener does hear a use, so the 0
  // before it means something.
  Use("shuffle");
  EXPECT_EQ(deeds, 1);
  EXPECT_EQ(Attempt().PowerupsUseCount["shuffle"], 1);
}

TEST_F(PowerupTest, TheCloneIsGivenBackWhenOnlyKeysStandInFront) {
  // The clone needs a good in the front row to copy. The three a stand behind the key, and a key
  // cannot be the source.
  Deal({"k _ _ | a a a", "lock1: _ _ _"});
  Use("clone_swap");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to find item to duplicate")));
  EXPECT_EQ(Owned("clone_swap"), 1);
  EXPECT_EQ(Attempt().PowerupsUseCount["clone_swap"], 0);
}

TEST_F(PowerupTest, TheCloneCopiesTheLastShelfsGoodOntoTheThreeSetsMostInFront) {
  // In front stand three b, two each of c and d, and one e; one f is out of reach.
  Deal({"b c f | c d _ | f _ _", "b d f | e e _", "b c _", "d e _", "k a _ | a a _", "lock1: _ _ _"});
  Use("clone_swap");
  // The last shelf is empty and the key is passed over, so a on the fifth shelf is the source. The
  // three b, c and d turn into a. The e stay because two of them are in a second row, and f
  // because its third is out of reach.
  EXPECT_EQ(Shelves(), Rows({"a a f | a a _ | f _ _", "a a f | e e _", "a a _", "a e _", "k a _ | a a _", "_ _ _"}));
  EXPECT_EQ(Attempt().MoveCount, 1);
  EXPECT_EQ(Owned("clone_swap"), 0);
  // The three a that were there and the nine that changed.
  EXPECT_EQ(Stage().StageSetup().ItemsGroupedById().Find("apple")->size(), 12);
}

TEST_F(PowerupTest, TheCloneLeavesAKindOfWhichASetHasBeenCleared) {
  Deal({"b b _", "b b c", "b b _", "c c _", "a a _ | a _ _"});
  // Completes b b b on the first shelf and leaves three b in front. They would be the first choice
  // for the clone, yet only c is changed.
  Play({1, 0}, {0, 2});
  Use("clone_swap");
  EXPECT_EQ(Shelves(), Rows({"_ _ _", "_ b a", "b b _", "a a _", "a a _ | a _ _"}));
}

TEST_F(PowerupTest, TheMagnetTakesTheFourSetsMostInFrontAndCountsEachAsAComboStep) {
  StartWith({"magnet"}, {"a b f | e e _ | f _ _", "a b f", "a c d | d _ _", "b c d", "c e _", "_ _ _"});
  Wait(0.5);
  // a, b and c stand whole in the front row, and d has only one good behind it, so these four go.
  // The e have two goods in the second row and come fifth, and the third f is out of view.
  EXPECT_EQ(Shelves(), Rows({"_ _ f | e e _ | f _ _", "_ _ f", "_ _ _", "_ _ _", "_ e _", "_ _ _"}));
  EXPECT_EQ(Attempt().Score, 12);
  EXPECT_EQ(Attempt().HighestCombo, 4);
  EXPECT_EQ(Attempt().MoveCount, 1);

  // The four sets score at one spot at once: one word of praise shows there, not a pile of them.
  int wordsShown = 0;
  for (const ComboEffect* effect : Stage().Object().GetScene().Root().GetAllInChildren<ComboEffect>()) {
    // An effect that is inactive or fully transparent is not on the screen, so it adds 0.
    wordsShown += effect->Object().ActiveInHierarchy() && effect->textSpriteRenderer->color.a > 0;
  }
  EXPECT_EQ(wordsShown, 1);
}

TEST_F(PowerupTest, ADispenserCountsWhatTheMagnetTookFromBehindItsFrontGood) {
  // The a of the dispenser is its second good and still in view, so it makes a set with the two on
  // the other shelf. Three of the four goods remain, and the number shown must drop although the
  // front good was not taken.
  Deal({"single: b | a | b | b", "a a _"});
  EXPECT_EQ(PowerupMagnet::GetAffectedItems().size(), 3U);
  PowerupManager::Instance()->UsePowerup("magnet");
  Settle();
  EXPECT_EQ(ShelfAt(0).Object().Get<ShelfSingle>()->_itemAmountText->GetText(), "3");
}

TEST_F(PowerupTest, NoRewardIsOfferedForALockThatAShuffleIsAboutToReplace) {
  Deal({"lock1: a _ _", "k a a", "_ _ _"});
  Own("shuffle", 1);
  Tap("shuffle");
  // The tap comes while the shuffle is at work and its lock is about to be replaced, so no ad may
  // be shown.
  Tap("OnRewardUnlockShelfButton");
  Settle();
  EXPECT_THAT(Ui().ad, IsEmpty());
}

TEST_F(PowerupTest, GoodsInTheMagnetsPullScoreOnceWhateverReachesForThem) {
  for (const char* rival : {"magnet", "match_wand", "clone_swap", "shuffle"}) {
    SCOPED_TRACE(rival);
    // The magnet takes the three a. Only two b are in view, so a rival that still saw the a as
    // present would have them to reach for.
    Deal({"a a b | _ _ _ | b _ _", "a b _", "_ _ _"});
    PowerupManager::Instance()->UsePowerup("magnet");
    Drag({1, 0}, {0, 2});
    // The pulled good cannot be dragged away, and the attempt costs no move.
    EXPECT_EQ(Attempt().MoveCount, 0);
    PowerupManager::Instance()->UsePowerup(rival);
    Wait(1);
    // A rival that finds no target opens a popup, which has to be closed first.
    if (Ui().TopScreen() == "Popup") Tap("OnOkButton");
    Wait(3);
    EXPECT_EQ(Attempt().Score, 3);
    EXPECT_EQ(Census(), (std::map<std::string, int>{{"banana", 3}}));
  }
}

TEST_F(PowerupTest, TheShuffleKeepsGoodsAndBlockersAndSendsADoorHome) {
  Deal({"a b k | c d e", "lock2: a b c | d e f", "web3: a b c", "door: d e f", "single: f | g | g", "k g _", "_ _ _"});
  // Dragging the key onto the lock uses it up and brings the lock from 2 to 1.
  Play({5, 0}, {1, 1});
  // There is a door over slot 1, so this carries the door to the last shelf, not the good behind
  // it.
  Play({3, 1}, {6, 1});
  ASSERT_TRUE(Board().shelves[6].door);
  const auto before = Census();
  Use("shuffle");

  const BoardView board = Board();
  // A shuffle can put three alike together, and they clear at once. The sum of score and goods
  // holds in either case, while the census can only be compared if nothing was cleared.
  EXPECT_EQ(board.score + board.GoodsOnShelves(), board.winScore);
  if (board.score == 0) {
    EXPECT_EQ(Census(), before);
  }
  EXPECT_EQ(board.shelves[0].rows[0][2], "key_gold");
  EXPECT_EQ(board.shelves[1].lock, 1);
  // A cleared set takes one layer off the web. With a score of 3, for example, 2 of the 3 layers
  // are left.
  EXPECT_EQ(board.shelves[2].web, 3 - board.score / 3);
  EXPECT_TRUE(board.shelves[3].door);
  EXPECT_FALSE(board.shelves[6].door);
  EXPECT_EQ(Shelves()[4], "f | g | g");
  EXPECT_EQ(board.shelves[6].grid, Vec2(-1, -2));
  // The key, the door and the shuffle count as one move each.
  EXPECT_EQ(board.moves, 3);
}

TEST_F(PowerupTest, TheBoostersAddAShelfAMinuteAndDoubleCoins) {
  StartWith({"add_shelf", "time_booster", "multiply_income"}, {"a a b", "a b b"}, 100);
  EXPECT_NEAR(*Board().secondsLeft, 160, 0.5);
  ASSERT_EQ(Shelves(), Rows({"a a b", "a b b", "_ _ _"}));
  // The new shelf has to take a good like the others, and moving b there makes room for the third
  // a. That set then pays 3 coins, doubled to 6.
  Play({0, 2}, {2, 1});
  Play({1, 0}, {0, 2});
  EXPECT_EQ(Attempt().MoneyAcquired, 6);

  for (const char* id : {"add_shelf", "multiply_income"}) {
    Own(id, 1);
    PowerupManager::Instance()->UsePowerup(id);
  }
  // Neither booster works twice: there is no fourth shelf, the second one is given back, and the
  // multiplier is still 2 and not 4.
  EXPECT_EQ(Board().shelves.size(), 3);
  EXPECT_EQ(Owned("add_shelf"), 1);
  EXPECT_EQ(Stage().ScoreManager().IncomeMultiplier(), 2);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(PowerupTest, TheExtraShelfIsInReachAndClearOfTheOthersOnTheMostAwkwardStages) {
  // Slightly less than one cell, so that shelves exactly one cell apart pass despite rounding.
  const Vec2 kApart = Vec2(board_geometry::kCellWidth, board_geometry::kCellHeight) * 0.99F;
  LaunchBare();
  StartInHouseAds();
  for (const int number : {6, 24, 26, 33, 61, 66, 97}) {
    SCOPED_TRACE(number);
    GameSortController::LoadStage(number);
    // The previous stage may still be loaded at first, so the number is checked as well.
    ASSERT_TRUE(RunUntil([number] { return BoardView::IsLoaded() && Attempt().StageID == number; }));
    Stage().tutorialScenario = nullptr;
    Own("add_shelf", 1);
    Tap("add_shelf");
    Tap("Confirm");
    ASSERT_TRUE(RunUntil([] { return Stage().HasStarted(); }));

    const BoardView board = Board();
    // A slot without a value has no point on the screen that a finger could use.
    EXPECT_THAT(board.shelves.back().slots, testing::Each(testing::Ne(std::nullopt)));
    const int extra = static_cast<int>(board.shelves.size()) - 1;
    ASSERT_EQ(ShelfAt(extra).Object().Name(), "ExtraShelf");
    for (int other = 0; other < extra; ++other) {
      const Vec2 gap = glm::abs(Vec2(ShelfAt(extra).Object().Position() - ShelfAt(other).Object().Position()));
      // Being a cell apart in one direction is enough, since neighbours in a row have the same
      // height.
      EXPECT_TRUE(gap.x > kApart.x || gap.y > kApart.y) << "shelf " << other;
    }
  }
}

TEST_F(PowerupTest, TheTimeBoosterIsSpentOnAStageWithNoClock) {
  StartWith({"time_booster"}, {"a a _", "a _ _"});
  // Without a clock there is no time to add, yet the booster is used up like the others.
  EXPECT_EQ(Board().secondsLeft, std::nullopt);
  EXPECT_EQ(Owned("time_booster"), 0);
}

TEST_F(PowerupTest, AnUnknownPowerupIsLoggedAndCostsNothing) {
  Deal({"a a _", "a _ _"});
  Own("hammer", 1);
  PowerupManager::Instance()->UsePowerup("hammer");
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("hammer")));
  EXPECT_EQ(Owned("hammer"), 1);
}

TEST_F(PowerupTest, TheBarSpendsNothingOnceTheStageIsWon) {
  Deal({"a a _", "a _ _"});
  Play({1, 0}, {0, 2});
  Own("shuffle", 1);
  driver->Tap("shuffle");
  EXPECT_EQ(Owned("shuffle"), 1);
}

class RandomPlayTest : public PowerupTest, public testing::WithParamInterface<int> {
 protected:
  /// Every blocker and a belt, with the goods and two keys spread at random.
  Rows RandomBoard() {
    // The stock is 44 characters: two keys, six gaps and three goods for each letter named below.
    // The a and b are named twice and so come six times.
    std::string stock = "kk" + std::string(6, '_');
    for (const char kind : std::string("aabbcdefghij")) stock += std::string(3, kind);
    // Swaps each place, from the last down, with one at or before it. The upper bound of Range is
    // exclusive, hence the 1.
    for (int i = static_cast<int>(stock.size()) - 1; i > 0; --i) std::swap(stock[i], stock[dice.Range(0, i + 1)]);

    Rows shelves{"lock2:", "web2:", "door:", "single:", ":", "open:", ":", "belt1:", "belt1:", "belt1:"};
    for (std::size_t turn = 0; !stock.empty(); ++turn) {
      std::string& shelf = shelves[turn % shelves.size()];
      const std::size_t width = shelf.starts_with("single") ? 1 : 3;
      // The stock goes round the shelves, one good for the dispenser and three slots for the rest.
      // A first round uses 28 of the 44, and the other 16 give the first six shelves a second row.
      shelf += (turn < shelves.size() ? "" : "|") + stock.substr(0, width);
      stock.erase(0, width);
    }
    // Puts an empty row in front of the goods of this shelf, so that the board starts with one
    // shelf that has its goods behind a gap.
    shelves[6].insert(1, "___|");
    return shelves;
  }

  Vec2 RandomPoint(const BoardView& board) {
    const auto& slots = board.shelves[dice.Range(0, static_cast<int>(board.shelves.size()))].slots;
    // A slot with no point on the screen is replaced by a fixed point, so a drag can also start or
    // end there.
    return slots[dice.Range(0, static_cast<int>(slots.size()))].value_or(Vec2(270, 480));
  }

  void ActAtRandom() {
    constexpr const char* kPowerups[] = {"match_wand", "shuffle", "clone_swap", "magnet", "add_shelf"};
    const UiView ui = Ui();
    // An open popup is left for the test's own loop to close, and the out-of-move dialog ends the
    // run.
    if (ui.screens.size() > 1 || ui.FindButton("OnConfirmOutOfMove")) return;
    // Gives 0 to 13. The first five choose a powerup and the other nine a drag.
    const int choice = dice.Range(0, 14);
    if (choice >= std::ssize(kPowerups)) {
      const BoardView board = Board();
      return driver->Drag(RandomPoint(board), RandomPoint(board));
    }
    Own(kPowerups[choice], 1);
    // A powerup without a button is used through the manager, under conditions that are checked
    // here because no button does it.
    if (ui.FindButton(kPowerups[choice])) {
      driver->Tap(kPowerups[choice]);
    } else if (Stage().CanUsePowerup() && !Stage().GameHasEnded()) {
      PowerupManager::Instance()->UsePowerup(kPowerups[choice]);
    }
  }

  /// Whether a finger can lift some good, when there is one that nothing blocks.
  bool TakesTouches() {
    const BoardView board = Board();
    bool tried = false;
    for (int index = 0; index < std::ssize(board.shelves); ++index) {
      const BoardView::Shelf& shelf = board.shelves[index];
      // A blocked shelf may refuse a touch, a belt moves away from the point that was read, and an
      // empty slot has nothing to lift. None of them can show that input is dead.
      if (ShelfAt(index).IsBlocked() || ShelfAt(index).Data().HasConveyor() || shelf.rows[0][0].empty()) continue;
      tried = true;
      driver->Down(shelf.slots[0].value());
      const bool lifted = Stage().PickingUpItem() != nullptr;
      driver->Up();
      Settle();
      if (lifted) return true;
    }
    // With no shelf to try, nothing speaks against the input.
    return !tried;
  }

  // Seeded with the test's parameter, so a failing seed can be run again with the same choices.
  Random dice{static_cast<std::uint64_t>(GetParam())};
};

TEST_P(RandomPlayTest, GoodsAndScoreAlwaysMakeTheWinScoreAndInputComesBack) {
  Deal(RandomBoard(), {.more = R"("_conveyorData": [{"_id": 1, "_positionGrid": [0, -3], "_scrollSpeed": [0.4, 0]}])"});
  for (int round = 0; round < 12; ++round) {
    // In a burst, so that one thing starts while another is under way.
    for (int act = 0; act < 4; ++act) {
      ActAtRandom();
      Wait(dice.Range(0.0F, 0.4F));
    }
    // The comma makes each check wait first, so a popup that opens late, or after another one was
    // closed, is found too.
    while (Wait(0.3), Ui().TopScreen() == "Popup") {
      Tap("OnOkButton");
    }
    Settle();
    const BoardView board = Board();
    // Goods may be cleared, shuffled or copied, but each must be either on a shelf or in the
    // score, and never in both or in neither.
    ASSERT_EQ(board.GoodsOnShelves() + board.score, board.winScore) << "in round " << round;
    // Once the stage has ended or offers more moves, touches are not expected to work, so the run
    // stops before checking them.
    if (Stage().GameHasEnded() || Ui().FindButton("OnConfirmOutOfMove")) break;
    ASSERT_TRUE(TakesTouches()) << "in round " << round;
  }
  // A run in which no action took effect would satisfy the checks above without testing anything.
  EXPECT_GT(Attempt().MoveCount, 0);
}

// The seeds run from 0 to 5.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::Range(0, 6));

}  // namespace
}  // namespace shelfwise
