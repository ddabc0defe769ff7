#include <gmock/gmock.h>

#include "engine/log.h"
#include "host/local/text_file.h"
#include "playerdata/inventory/user_inventory.h"
#include "tests/support/temp_folder.h"
#include "toolkit/loading/loading_anywhere.h"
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
  EXPECT_NO_THROW(PlayEpisode(GetParam(), kGameSeconds, data.Path())) << LastActions(data.Path());
}

// Two for each advertising path.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::Range(1, 5));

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

class FuzzCaseTest : public testing::TestWithParam<fuzz::Target> {};

TEST_P(FuzzCaseTest, TheGameSurvivesEach) {
  const auto cases = GetParam().Cases();
  ASSERT_FALSE(cases.empty());
  const TempFolder scratch;
  for (const auto& file : cases) EXPECT_NO_THROW(GetParam().run(ReadTextFile(file).value(), scratch.Path())) << file;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCaseTest, testing::ValuesIn(fuzz::Targets().begin(), fuzz::Targets().end()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace shelfwise::monkey
