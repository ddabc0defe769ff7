// The no-move rule over small boards, as the game and the stage tools both summarise them.
#include "board/controller/jam_rule.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace shelfwise {
namespace {

/// A front row such as "lock door: a k _": words before the colon for what stands on the shelf ("single" is a
/// dispenser), then a letter for each good, "k" for a key and "_" for an empty slot.
FrontRowSummary Row(const std::string& text) {
  FrontRowSummary row;
  const std::size_t colon = text.find(':');
  // Text without a colon gives an empty stream here, so no flag is set and the whole text is read
  // as goods.
  std::istringstream words(colon == std::string::npos ? "" : text.substr(0, colon));
  for (std::string word; words >> word;) {
    // Each flag keeps what an earlier word has set, so "web single: f" gives a dispenser that is
    // also webbed.
    row.locked = row.locked || word == "lock";
    row.webbed = row.webbed || word == "web";
    row.door = row.door || word == "door";
    row.dispenser = row.dispenser || word == "single";
  }
  int slot = 0;
  for (const char letter : colon == std::string::npos ? text : text.substr(colon + 1)) {
    if (letter == ' ') continue;
    // The letters become numbers from 1, so a is 1 and b is 2, and 0 stands for an empty slot. A
    // key gets a number too, 11, and is told apart from the goods only by the flag below. Spaces
    // were skipped before and use up no slot.
    row.goods.at(slot++) = letter == '_' ? 0 : letter - 'a' + 1;
    row.key = row.key || letter == 'k';
  }
  // A shelf can receive a door unless it is a dispenser with nothing left, as in "single: _".
  row.takesDoor = !row.dispenser || row.goods[0] != 0;
  return row;
}

TEST(JamRuleTest, OnlyWhatAPlayerCanReachKeepsTheBoardGoing) {
  struct Case {
    const char* what;
    std::vector<std::string> board;
    bool jammed;
  };
  // The cases come in groups: free slots and sets, blocked goods, keys, dispensers and doors.
  // Several are pairs that differ in one thing. With two free slots, for example, three a in reach
  // keep the board going, while the same room without three alike is a jam. Three free slots are
  // enough even with no set in reach. In the case of the emptied dispenser, moving the door onto
  // "a a b" would cover the two a that are needed, and the dispenser cannot take it.
  const std::vector<Case> cases{
      {"no free slot", {"a b c", "a d e", "a f g"}, true},
      {"three free slots", {"a b _", "c d _", "e f _"}, false},
      {"two free slots and three alike", {"a b _", "a d _", "a f g"}, false},
      {"two free slots and no set", {"a b _", "c d _", "e f g"}, true},
      {"four alike with one free slot", {"a a _", "a a b"}, false},
      {"the third alike behind a lock", {"a a _", "b c d", "lock: a e f"}, true},
      {"the third alike under a web", {"a a _", "b c d", "web: a e f"}, true},
      {"gaps only on blocked shelves", {"a b c", "d e f", "lock: _ _ _", "web: _ _ _", "door: _ b _"}, true},
      {"a key with the last slot filled", {"k a b", "c d e", "lock: f g h"}, false},
      {"a key with no lock left", {"k a b", "c d _", "e f g"}, true},
      {"a key behind a web", {"web: k a b", "c d e", "lock: f g h"}, true},
      {"a stocked dispenser needs one free slot", {"a b _", "c d e", "single: f"}, false},
      {"a stocked dispenser and no free slot", {"a b c", "c d e", "single: f"}, true},
      {"an emptied dispenser is no room", {"a b _", "c d _", "single: _"}, true},
      {"an emptied dispenser beside a stocked one", {"a b c", "d e f", "single: _", "single: g"}, true},
      {"one free slot beside a stocked dispenser", {"a b _", "d e f", "single: _", "single: g"}, false},
      {"a webbed dispenser gives nothing", {"a b _", "c d e", "web single: f"}, true},
      {"a door hiding the third alike", {"a a _", "b c d", "door: a e f"}, false},
      {"a door hiding the third and fourth alike", {"a a _", "b c d", "door: a a e"}, false},
      {"a door moved off the only room", {"a b c", "d e f", "door: _ _ _"}, false},
      {"a door that helps nowhere", {"a b _", "c d e", "door: f g h", "lock: a a _"}, true},
      {"a door whose only good place is an emptied dispenser", {"a a b", "door: a _ _", "single: _"}, true},
      {"two doors, of which one must move", {"a a _", "door: a b c", "door: d e f", "g h i"}, false},
  };
  for (const Case& test : cases) {
    std::vector<FrontRowSummary> rows;
    for (const std::string& row : test.board) rows.push_back(Row(row));
    // The text of the case is printed on a failure, and the remaining cases still run.
    EXPECT_EQ(IsJammed(rows), test.jammed) << test.what;
  }
}

}  // namespace
}  // namespace shelfwise
