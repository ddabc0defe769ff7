/*
 * Draws a player, remote values and a device by chance, and writes the first two into the data
 * folder. `PrepareStartingPoint` fills the settings first, because `StorePlayer` needs their
 * folder and clock. The draws come from one `Random`, so adding, dropping or reordering one
 * changes what the later ones yield from the same starting state.
 */
#include "tools/monkey/starting_point.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/mediation/ads_removed_flag.h"
#include "engine/json.h"
#include "host/storage/sqlite_preferences.h"
#include "playerdata/inventory/items_id.h"
#include "tools/drive/returning_player.h"
#include "tools/monkey/chance.h"

namespace shelfwise::monkey {
namespace {

constexpr int kLastTutorialStage = 12;
/// Beyond the last stage of its own, the game goes round again.
constexpr int kLatestStage = 130;

ReturningPlayer DrawPlayer(Random& random) {
  ReturningPlayer player;
  player.hasSeenStageTutorials = OneIn(random, 2);
  // A player who has yet to see the tutorials gets a stage from their range; the lowest is 1
  // either way.
  player.stage = 1 + random.Range(0, player.hasSeenStageTutorials ? kLatestStage : kLastTutorialStage);
  player.stagesPlayed = player.stage + random.Range(0, 10);
  // A repeated value gets more of the chance. The last entry leaves room for 10 more coins before
  // an `int` overflows.
  player.coins = Pick(random, {0, 0, 299, 400, 1000, 100'000, 100'000, INT_MAX - 10});
  player.lives = Pick(random, {0, 1, 2, 5, 5, 5, 40});
  player.loginRewardWaits = OneIn(random, 2);
  player.hasSeenHomeTutorial = player.hasSeenStageTutorials && OneIn(random, 2);
  for (const char* id : {ItemsId::PU_Magnet, ItemsId::PU_AddShelf, ItemsId::PU_TimeBooster, ItemsId::PU_MultiplyIncome,
                         ItemsId::PU_MatchWand, ItemsId::PU_Shuffle, ItemsId::PU_CloneSwap}) {
    player.items[id] = Pick(random, {0, 1, 3, 99});
  }
  return player;
}

/// Answers a description.
std::string StorePlayer(const PlayerSettings& settings, Random& random) {
  // Returns before any record is written.
  if (OneIn(random, 8)) return "a new player";
  const ReturningPlayer player = DrawPlayer(random);
  PreferenceBackend::Changes records = StoredRecords(player, *settings.wallClockStart);
  if (OneIn(random, 12)) records[AdsRemovedFlag::kPreferenceKey] = 1;
  SqlitePreferences(settings.dataFolder / SqlitePreferences::kFileName).Write(records);
  return fmt::format("stage {}, {} coins, {} lives", player.stage, player.coins, player.lives);
}

Json DrawRemoteValues(bool secondAdPath, Random& random) {
  Json values{{"use_vorel_ads_manager", secondAdPath}};
  // One time in three only the advertising path is given, and the other values stay out of the
  // file.
  if (OneIn(random, 3)) return values;
  values["show_ad_stage_played"] = Pick(random, {0, 2});
  values["time_between_inter_sec"] = Pick(random, {0, 15});
  values["time_between_midgame_ad"] = Pick(random, {10, 45, 300});
  values["require_internet"] = OneIn(random, 2);
  values["festival_id"] = random.Range(0, 2);
  return values;
}

}  // namespace

StartingPoint PrepareStartingPoint(std::uint64_t seed, const std::filesystem::path& dataFolder, Random& random) {
  StartingPoint start;
  PlayerSettings& settings = start.options.game.player;
  // The second start lies three minutes before midnight at the year's end, so even a short session
  // can cross into a new day, month and year.
  settings = {.dataFolder = dataFolder,
              .seed = seed,
              .development = OneIn(random, 8),
              .wallClockStart = ParseLocalTime(Pick(random, {"2026-03-01T09:00:00", "2026-12-31T23:57:00"})),
              .printFrom = LogType::Exception};
  start.options.size = Pick<glm::ivec2>(random, {{540, 960}, {540, 960}, {540, 1200}, {768, 1024}});
  if (OneIn(random, 4)) start.frameSeconds = Pick(random, {1.0 / 30, 1.0 / 12});

  std::filesystem::create_directories(dataFolder);
  const std::string player = StorePlayer(settings, random);
  // Taken from the seed, not drawn, so that a run of consecutive seeds covers both paths evenly.
  const Json remoteValues = DrawRemoteValues(seed % 2 == 1, random);
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // function returns.
  std::ofstream(dataFolder / "remote-config.json") << remoteValues;
  std::ofstream(dataFolder / "services.json") << Json{{"gdpr", OneIn(random, 4)}};
  start.description = fmt::format("{}; {:.0f} frames a second{}; {}", player, 1 / start.frameSeconds,
                                  settings.development ? "; development build" : "", remoteValues.dump());
  return start;
}

}  // namespace shelfwise::monkey
