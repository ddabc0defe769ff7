/*
 * Drives the whole game through a Phone, with random episodes, a sensible player and stored fuzz
 * inputs, and expects it neither to throw nor to slow down. Each run gets its own data folder,
 * where the phone also keeps a journal of its actions, so a failure can print the last of them.
 * Fixed seeds make a failing run repeatable. One test turns this round and provokes failures, to
 * show that the watching itself works.
 */
#include <gmock/gmock.h>

#include "engine/log.h"
#include "host/local/text_file.h"
#include "host/storage/sqlite_preferences.h"
#include "playerdata/inventory/user_inventory.h"
#include "tests/support/temp_folder.h"
#include "toolkit/loading/loading_anywhere.h"
#include "tools/drive/returning_player.h"
#include "tools/fuzz/targets.h"
#include "tools/monkey/episode.h"
#include "tools/monkey/sensible_player.h"

namespace shelfwise::monkey {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MonkeyTest : public testing::TestWithParam<int> {};

TEST_P(MonkeyTest, BreaksNothingInAShortEpisode) {
  constexpr double kGameSeconds = 180;
  const TempFolder data;
  // The folder is a local of the test because a failure message reads the episode's last actions
  // from it after PlayEpisode has thrown.
  EXPECT_NO_THROW(PlayEpisode(GetParam(), kGameSeconds, data.Path())) << LastActions(data.Path());
}

// Two for each advertising path.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 5));

class MendedEpisodeTest : public testing::TestWithParam<int> {};

TEST_P(MendedEpisodeTest, PlaysAsLongAsTheMonkeyDoesAndBreaksNothing) {
  constexpr double kGameSeconds = 600;
  const TempFolder data;
  EXPECT_NO_THROW(PlayEpisode(GetParam(), kGameSeconds, data.Path())) << LastActions(data.Path());
}

// Seeds of episodes that once failed. 700223: a win landed under the interstitial of a replay, over the stage played
// again, and its screen waited for game time that stood still.
INSTANTIATE_TEST_SUITE_P(Seeds, MendedEpisodeTest, testing::Values(700223));

// The first GetOn has to succeed, or the later failures would prove nothing. Then three faults are
// planted one by one: a loading screen that blocks the way to play, an item count of -1, and a
// logged exception. Each expectation looks for its own text, so a failure left from an earlier
// fault cannot pass for the next.
TEST(MonkeyWatch, NoticesADeadEndADebtAndAnException) {
  const TempFolder data;
  Random random(1);
  Phone phone({.game = {.player = {.dataFolder = data.Path(), .printFrom = LogType::Exception}}}, Clock::kMaxDelta);
  GetOn(phone, random, false);

  LoadingAnywhere::Show();
  EXPECT_THAT([&] { GetOn(phone, random, false); }, ThrowsMessage<Failure>(HasSubstr("cannot get to play")));
  UserInventory::SetItemOwnedAmount(ItemsId::PU_Magnet, -1);
  EXPECT_THAT([&] { phone.Wait(1); }, ThrowsMessage<Failure>(HasSubstr("-1 of 'magnet'")));
  Log::Exception("on purpose");
  EXPECT_THAT([&] { phone.Wait(1); }, ThrowsMessage<Failure>(HasSubstr("on purpose")));
}

TEST(SensiblePlayer, GoesBackHomeFromTheShopAndTheSkins) {
  // From either tab, a player who wants to play goes home about every other step; one who taps the home tab like any
  // other button goes once in a dozen, and spends minutes among the goods.
  constexpr int kTries = 20;
  // Going home every other step gives about 10 of 20 tries, once in a dozen fewer than 2, so 7
  // separates the two with room for chance.
  constexpr int kAtLeast = 7;
  const TempFolder data;
  const LocalTime start = *ParseLocalTime("2026-03-01T09:00:00");
  // The records must be in storage before the Phone is made, so that the game starts as a
  // returning player with coins to spend.
  SqlitePreferences(data.Path() / SqlitePreferences::kFileName).Write(StoredRecords({.coins = 100'000}, start));
  Phone phone(
      {.game = {.player = {.dataFolder = data.Path(), .wallClockStart = start, .printFrom = LogType::Exception}}}, 0.1);
  phone.Wait(3);
  Random random(1);
  for (const char* tab : {"ShopTab", "SkinTab"}) {
    int home = 0;
    for (int tries = 0; tries < kTries; ++tries) {
      // Brings the phone back to the home page in at most six steps. An advertisement is closed
      // first, then other screens are left with Back, and only on Home is the tab tapped. The view
      // is taken afresh each round because every step may change what is on screen.
      for (int rounds = 0; rounds < 6 && !phone.Ui().FindButton("OnPlayButton"); ++rounds) {
        const UiView ui = phone.Ui();
        if (const auto* closeAd = ui.FindButton("CloseAd")) {
          phone.Tap(*closeAd);
        } else if (ui.TopScreen() != "Home") {
          phone.Back();
        } else if (const auto* homeTab = ui.FindButton("HomeTab")) {
          phone.Tap(*homeTab);
        }
        phone.Wait(1);
      }
      ASSERT_TRUE(phone.Ui().FindButton("OnPlayButton")) << LastActions(data.Path());
      phone.Tap(*phone.Ui().FindButton(tab));
      phone.Wait(1);
      PlaySensibly(phone, random);
      phone.Wait(1);
      // Adds 1 when the single sensible step just played led home, and 0 otherwise.
      home += phone.Ui().FindButton("OnPlayButton") != nullptr;
    }
    EXPECT_GE(home, kAtLeast) << tab;
  }
}

class FuzzCaseTest : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzCaseTest, TheGameSurvivesEachInGoodTime) {
  const fuzz::Target& target = GetParam();
  const auto cases = target.Cases();
  ASSERT_THAT(cases, testing::Contains(target.PlainCase()));
  const TempFolder scratch;
  // The plain case is timed first, on the same machine and in the same folder, so that the others
  // are held to a relative pace and not to a fixed number of seconds.
  const double plainSeconds = target.RunTimed(ReadTextFile(target.PlainCase()).value(), scratch.Path());
  for (const auto& file : cases) {
    EXPECT_NO_THROW(fuzz::CheckPace(target.RunTimed(ReadTextFile(file).value(), scratch.Path()), plainSeconds)) << file;
  }
}

TEST(FuzzTrial, PlaysEachInputItsOwnWayAndTheSameWayAgain) {
  const fuzz::Target& remote = fuzz::Targets()[2];
  // Guards the index above: if the list of targets is reordered, the test stops here and does not
  // try another target.
  ASSERT_STREQ(remote.name, "remote");
  const std::string input = ReadTextFile(remote.PlainCase()).value();
  const TempFolder scratch;
  const auto actions = [&](const std::string& bytes) {
    remote.run(bytes, scratch.Path());
    return ReadTextFile(scratch.Path() / Phone::kJournalFile).value();
  };
  const std::string first = actions(input);
  EXPECT_EQ(actions(input), first);
  // A trailing space leaves the parsed values alone but changes the bytes, so a different journal
  // shows that the play follows from the raw input.
  EXPECT_NE(actions(input + " "), first);  // The same remote values.
}

// GoogleTest builds test names from this, so target names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Targets, FuzzCaseTest, testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace shelfwise::monkey
