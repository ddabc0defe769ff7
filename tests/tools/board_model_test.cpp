/*
 * Plays short lists of moves on small stages written as text and checks what the board then shows,
 * scores, allows and counts as lost. Played builds a BoardModel, asks Allows before each Play, and
 * hands the board back for checks. A move names its kind, the shelf and slot it leaves, and the
 * shelf and slot it goes to, all counted from 0. Locks, doors and webs have no text form, so tests
 * set them on the Stage before the board is made from it.
 */
#include "tools/stages/model/board_model.h"

#include <gmock/gmock.h>

#include "tests/tools/small_stage.h"

namespace shelfwise::stages {
namespace {

using enum Move::Kind;

// A refused move is reported but still played, because gtest's ASSERT macros need a function that
// returns void. Callers pass temporary stages and use the board afterwards, so the board must not
// point into its stage.
BoardModel Played(const Stage& stage, std::initializer_list<Move> moves) {
  BoardModel board(stage);
  for (const Move& move : moves) {
    EXPECT_TRUE(board.Allows(move)) << ToString(move);
    board.Play(move);
  }
  return board;
}

TEST(BoardModelTest, RowsComeForwardAndClearInTheSameMove) {
  // The move completes a a a, then b b b comes forward and clears as well, which gives 2 sets and
  // 6 points. Shelf 1 is emptied by the same move and brings up its second row. Three c remain, so
  // the stage is not won.
  const auto board = Played(SmallStage({"a a _ | b b b | c _ c", "a _ _ | _ c _"}), {{Item, 1, 0, 0, 2}});
  EXPECT_EQ(board.Describe(0), "c _ c");
  EXPECT_EQ(board.Describe(1), "_ c _");
  EXPECT_EQ(board.Score(), 6);
  EXPECT_FALSE(board.Won());
}

TEST(BoardModelTest, EndsWhereTheGamesNoMoveRuleDoes) {
  Stage locked = SmallStage({"a a _", "b c _", "a d e"});
  locked.shelves[2].lock = 1;
  // Leaves a a b and _ c _ in reach: there is free room, but no third a to be had.
  EXPECT_TRUE(Played(locked, {{Item, 1, 0, 0, 2}}).OutOfPossibleMoves()) << "the third alike is behind a lock";

  Stage keyed = SmallStage({"key_gold a _", "b c d", "e f g", "h _ _ | i j b"});
  keyed.shelves[2].lock = 1;
  // Shelf 3 is emptied and brings up i j b, so no slot is free anywhere; the key's way to the lock
  // is the one thing that keeps the game going.
  EXPECT_FALSE(Played(keyed, {{Item, 3, 0, 0, 2}}).OutOfPossibleMoves()) << "the key can go to the lock";

  Stage doored = SmallStage({"a a _", "b c _", "a d e", "f g h"});
  doored.shelves[2].door = true;
  EXPECT_FALSE(Played(doored, {{Item, 1, 0, 0, 2}}).OutOfPossibleMoves()) << "the door can go elsewhere";

  EXPECT_TRUE(Played(SmallStage({"a b _", "c", "f g _"}), {{Item, 1, 0, 0, 2}}).OutOfPossibleMoves())
      << "an emptied dispenser is no room";
}

TEST(BoardModelTest, EachKeyOpensOneStepAndScoresNothing) {
  Stage stage = SmallStage({"key_gold key_gold a", "a a _"});
  stage.shelves[1].lock = 2;
  // The target slot already holds an a, yet the move is allowed, since a key goes to the lock. It
  // takes the lock from 2 to 1, so goods still pass neither in nor out; the first refusal is a Key
  // move aimed at goods.
  auto board = Played(stage, {{Key, 0, 0, 1, 1}});
  EXPECT_FALSE(board.Allows({Key, 0, 2, 1, 1}));
  EXPECT_FALSE(board.Allows({Item, 0, 2, 1, 2}));
  EXPECT_FALSE(board.Allows({Item, 1, 0, 0, 0}));
  EXPECT_TRUE(Played(stage, {{Key, 0, 0, 1, 1}, {Key, 0, 1, 1, 1}, {Item, 0, 2, 1, 2}}).Won());
}

TEST(BoardModelTest, WebsGiveWayFromTheTopLeft) {
  Stage stage = SmallStage({"a a _ | b b b", "a _ _", "c d e", "c d e", "c d e"});
  const std::array<GridPoint, 3> places{{{-1, 1}, {1, 2}, {0, 2}}};
  for (int i = 0; i < 3; ++i) stage.shelves[2 + i].grid = places[i];
  stage.shelves[2].web = stage.shelves[4].web = 1;
  stage.shelves[3].web = 2;
  // Two sets clear, a then b, and each takes one step off one web. The top row is y 2, so shelf 4
  // at x 0 loses its web first, then shelf 3 at x 1 goes from 2 to 1. Shelf 2 lies lower and is
  // not reached.
  const auto board = Played(stage, {{Item, 1, 0, 0, 2}});
  EXPECT_EQ(board.Describe(2), "c d e (web 1)");
  EXPECT_EQ(board.Describe(3), "c d e (web 1)");
  EXPECT_EQ(board.Describe(4), "c d e");
}

TEST(BoardModelTest, ADoorBlocksWhereItStandsAndADispenserOnlyGives) {
  Stage stage = SmallStage({"a a _", "b _ _", "b b _", "a"});
  stage.shelves[0].door = stage.shelves[1].door = true;
  stage.shelves[2].lock = 1;
  EXPECT_FALSE(BoardModel(stage).Allows({Item, 3, 0, 0, 2}));
  EXPECT_FALSE(BoardModel(stage).Allows({Door, 0, 1, 1, 1}));

  // The order matters: shelf 0 must lose its door before the last a can go in, and the other door
  // then moves to the space this clears. A locked shelf may take a door, but a shelf that has one
  // may not take another.
  const auto board = Played(stage, {{Door, 0, 1, 2, 1}, {Item, 3, 0, 0, 2}, {Door, 1, 1, 0, 1}});
  EXPECT_EQ(board.Describe(2), "b b _ (lock 1) (door)");
  EXPECT_FALSE(board.Allows({Item, 1, 0, 3, 0}));
  EXPECT_FALSE(board.Allows({Door, 0, 1, 3, 0}));
}

TEST(BoardModelTest, APlayerSeesTwoRows) {
  EXPECT_EQ(BoardModel(SmallStage({"a _ _ | a b _ | a b b"})).Visible().Describe(0), "a _ _ | a b _");
}

}  // namespace
}  // namespace shelfwise::stages
