#include "tools/fuzz/targets.h"

#include <nlohmann/json.hpp>

#include "ads/mediation/remote_config_ads_placement_data.h"
#include "board/setup/stage_fault.h"
#include "content/stage/stage_data.h"
#include "host/storage/shipped_assets.h"
#include "host/storage/sqlite_preferences.h"
#include "playerdata/cloud/save_container.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/quests/user_quest.h"
#include "services/remote_config/cache_remote_config.h"
#include "tools/drive/returning_player.h"
#include "tools/monkey/sensible_player.h"

namespace shelfwise::fuzz {
namespace {

namespace fs = std::filesystem;
using monkey::Phone;

/// Long frames get more play out of each input.
constexpr double kFrameSeconds = 0.2;
constexpr double kSecondsToReact = 0.6;
/// Every powerup is unlocked by then, and the daily quests.
constexpr int kStage = 12;
constexpr int kSensibleSteps = 8;

/// A player with a rich store, whose files the input then amends.
class Trial {
 public:
  explicit Trial(fs::path scratch) : folder(std::move(scratch)) {
    fs::remove_all(folder);
    fs::create_directories(folder / "assets");
    options.game.player = {.dataFolder = folder,
                           .assetFolders = {folder / "assets"},
                           .wallClockStart = ParseLocalTime("2026-03-01T09:00:00"),
                           .printFrom = LogType::Exception};
    const ReturningPlayer player{.stage = kStage, .coins = 5000, .stagesPlayed = kStage, .loginRewardWaits = true};
    records = StoredRecords(player, *options.game.player.wallClockStart);
    records["OPEN_COUNT"] = records["SESSION_COUNT"] = 3;
  }

  void Write(const fs::path& file, const std::string& bytes) const {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file, std::ios::binary) << bytes;
  }

  Phone& Launch() {
    SqlitePreferences(folder / SqlitePreferences::kFileName).Write(records);
    phone.emplace(options, kFrameSeconds);
    phone->checksCounts = false;
    return *phone;
  }

  /// Skips those that are not within reach.
  void TapEach(std::initializer_list<const char*> buttons) {
    for (const char* name : buttons) {
      const UiView ui = phone->Ui();
      if (!ui.FindButton(name)) continue;
      phone->Tap(*ui.FindButton(name));
      phone->Wait(kSecondsToReact);
    }
  }

  void PlayABit() {
    for (int step = 0; step < kSensibleSteps; ++step) monkey::PlaySensibly(*phone, random);
  }

  /// Through the screens that show the stored state, into a stage, and on to the next day.
  void Tour() {
    Launch().Wait(2);
    TapEach({"CloseAd", "CloseAd", "GetDailyReward", "OnOkButton", "OpenDailyQuest", "ReceiveReward", "OnOkButton",
             "OnKeyBack", "SkinTab", "ShopTab", "OnClickBuyItem", "OnOkButton", "HomeTab"});
    phone->SkipClock(std::chrono::seconds(std::chrono::days(1)).count());
    monkey::GetOn(*phone, random, false);
    PlayABit();
    phone->Quit();
  }

  DriverOptions options;
  PreferenceBackend::Changes records;

 private:
  const fs::path folder;
  Random random{1};
  std::optional<Phone> phone;
};

PreferenceValue ToPreference(const Json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

/// An object of the store's keys; anything else is the text of every record.
void RunStore(const std::string& input, const fs::path& scratch) {
  Trial trial(scratch);
  try {
    const Json store = ParseJson(input);
    for (const auto& [key, value] : store.get_ref<const Json::object_t&>()) trial.records[key] = ToPreference(value);
  } catch (const std::exception&) {
    for (auto& [key, value] : trial.records) value = input;
  }
  // With no fetch, the stored copy of the remote values is read too.
  trial.Write("services.json", R"({"remoteConfig": {"outcome": "fail"}})");
  trial.Tour();
}

void RunCloud(const std::string& input, const fs::path& scratch) {
  Trial trial(scratch);
  trial.Write(fs::path("cloud") / SaveContainer::kId, input);
  trial.Tour();
}

void RunRemote(const std::string& input, const fs::path& scratch) {
  Trial trial(scratch);
  trial.Write("remote-config.json", input);
  trial.Tour();
}

bool IsPlayableStage(const std::string& input) {
  try {
    return !FindStageFault(StageData::FromJson(ParseJson(input), "Stage_1"));
  } catch (const std::exception&) {
    return false;
  }
}

void RunStage(const std::string& input, const fs::path& scratch) {
  if (!IsPlayableStage(input)) return;  // The game builds no board from it either.
  Trial trial(scratch);
  trial.Write(fmt::format("assets/StageData/Stage_{}.json", kStage), input);
  // A player with no result yet starts on the board, and on a first launch no advertisement comes before it.
  trial.records = StoredRecords({.stage = kStage, .stagesPlayed = 0}, *trial.options.game.player.wallClockStart);
  Phone& phone = trial.Launch();
  phone.toleratedException = "Failed to load mesh";  // How a good that does not exist is reported.
  phone.Wait(4);
  trial.TapEach({ItemsId::PU_Magnet, ItemsId::PU_AddShelf, "Confirm"});
  trial.PlayABit();
  for (const char* powerup : {ItemsId::PU_Shuffle, ItemsId::PU_CloneSwap, ItemsId::PU_MatchWand}) {
    trial.TapEach({"OnOkButton", powerup});
    phone.Wait(2);
  }
  phone.Quit();
}

/// A reader may refuse the text. What it accepts must read back as it was written.
template <class T>
void CheckRoundTrip(const std::string& input) {
  std::string written;
  try {
    written = WriteRecord(ParseRecord<T>(input));
  } catch (const std::exception&) {
    return;
  }
  if (WriteRecord(ParseRecord<T>(written)) != written) throw monkey::Failure("it reads back changed: " + written);
}

void MayRefuse(const std::function<void()>& read) {
  try {
    read();
  } catch (const std::exception&) {
    // Only a crash is a failure.
  }
}

/// The readers alone, with no game around them: far more inputs a second.
void RunText(const std::string& input, const fs::path& scratch) {
  const Player player({.dataFolder = scratch, .printFrom = LogType::Exception});
  CheckRoundTrip<UserInventoryData>(input);
  CheckRoundTrip<UserStageProgressData>(input);
  CheckRoundTrip<UserSkinData>(input);
  CheckRoundTrip<UserLifeTicketData>(input);
  CheckRoundTrip<UserQuestData>(input);
  CheckRoundTrip<CacheRemoteConfigData>(input);
  MayRefuse([&] { ParseSavedGame<SaveContainer>(input); });
  MayRefuse([&] { ParsePlacementConfig(input); });
  IsPlayableStage(input);
}

constexpr Target kTargets[] = {
    {"store", RunStore}, {"cloud", RunCloud}, {"remote", RunRemote}, {"stage", RunStage}, {"text", RunText}};

}  // namespace

std::vector<fs::path> Target::Cases() const {
  const fs::path project = fs::canonical(ShippedAssets()).parent_path();
  return FilesIn(project / "tools/fuzz/cases" / name);
}

std::span<const Target> Targets() { return kTargets; }

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::error_code absent;
  std::vector<fs::path> files(fs::directory_iterator(folder, absent), {});
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace shelfwise::fuzz
