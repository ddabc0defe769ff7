/*
 * Changes the inventory on the main thread while a local cloud service works on its own, then
 * polls the saved file until it holds the final amount. One deadline of 30 seconds covers all the
 * loops.
 */
#include <thread>

#include "host/local/local_services.h"
#include "playerdata/cloud/google_play_games_wrapper.h"
#include "playerdata/inventory/user_inventory.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

using CloudBackupTest = EngineTest;

TEST_F(CloudBackupTest, SavesMadeWhileTheServiceWorksOnItsThreadEndWithTheLatestInTheCloud) {
  constexpr int kCoins = 100;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const auto step = [&] {
    Frames();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // The service's thread keeps the system's time.
    return std::chrono::steady_clock::now() < deadline;
  };

  ProvideLocalServices(/*threaded=*/true);
  auto& cloud = GooglePlayGamesWrapper::Instance();
  // Subscribed before the service starts, so that no write escapes the check.
  cloud.OnSavedGameWritten.Subscribe(kNoOwner, [this](auto, auto) { EXPECT_TRUE(player->OnMainThread()); });
  cloud.Initialize();
  while (!cloud.IsAuthenticated()) ASSERT_TRUE(step());

  for (int i = 0; i < kCoins; ++i) {
    UserInventory::AddCurrency(CurrencyType::Money, 1);
    // A frame after each coin lets saves begin while others are under way. The result is not
    // needed, as the last loop checks the deadline.
    step();
  }
  // A save made midway holds a smaller amount, such as 57, and does not match.
  const std::string latest = fmt::format(R"("money":{})", kCoins);
  while (data.Read("cloud/SaveContainer").find(latest) == std::string::npos) ASSERT_TRUE(step());
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace shelfwise
