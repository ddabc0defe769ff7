// Saving a late player's records to SQLite, while signed in to the cloud.

#include "bench/game_bench.h"
#include "playerdata/cloud/google_play_games_wrapper.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/progress/user_stage_progress.h"

namespace shelfwise {
namespace {

constexpr int kSaves = 500;
/// Long enough for the cloud to answer each upload before the next.
constexpr double kSecondsBetweenSaves = 0.5;

class Saving : public GameBench {
 protected:
  void Measure(std::string_view what, const std::function<void()>& changeAndSave) {
    StorePlayer({.stage = kStageCount, .stagesPlayed = kStageCount});
    LaunchToHome();
    ASSERT_TRUE(GooglePlayGamesWrapper::Instance().IsAuthenticated());
    Samples saves;
    for (int save = 0; save < kSaves; ++save) {
      saves.Add(WallMilliseconds(changeAndSave));
      Wait(kSecondsBetweenSaves);
    }
    Report(fmt::format("saving {}, median", what), saves.Median(), "ms", 0.1);
    Report("  99th percentile", saves.Percentile(99), "ms");
  }
};

TEST_F(Saving, Inventory) {
  Measure("the inventory", [] { UserInventory::AddCurrency(CurrencyType::Money, 1, /*useCallback=*/false); });
}

TEST_F(Saving, Progress) {
  Measure("the progress of 100 stages", [] {
    UserStageProgress::OnLoseStage(kStageCount);
    UserStageProgress::Instance().Save();
  });
}

}  // namespace
}  // namespace shelfwise
