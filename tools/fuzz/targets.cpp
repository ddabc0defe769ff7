#include "tools/fuzz/targets.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <set>

#include "ads/mediation/remote_config_ads_placement_data.h"
#include "board/setup/stage_fault.h"
#include "content/stage/stage_data.h"
#include "host/local/text_file.h"
#include "host/storage/shipped_assets.h"
#include "host/storage/sqlite_preferences.h"
#include "playerdata/cloud/google_play_games_wrapper.h"
#include "playerdata/cloud/save_container.h"
#include "playerdata/lives/user_life_ticket.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/quests/user_quest.h"
#include "playerdata/skins/user_skin_inventory.h"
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
/// The cloud copy has been read and merged by then, and the first backup sent.
constexpr double kSecondsToSettle = 6;
/// Every powerup is unlocked by then, and the daily quests.
constexpr int kStage = 12;
constexpr int kSensibleSteps = 8;
constexpr double kDay = 24 * 60 * 60;
/// Offline, the start-up waits out every advertisement's time-out.
constexpr double kSecondsToLeaveTheStart = 40;
/// For the cloud target: the others are of a returning player.
constexpr int kTrialsForEachNewDevice = 4;
/// Between a launch with the network off and the next.
constexpr double kSecondsAway = 60;

const fs::path kCloudCopy = fs::path("cloud") / SaveContainer::kId;

constexpr auto kStagesKey = "USER_STAGE_PROGRESS";
constexpr auto kInventoryKey = "USER_INVENTORY";
constexpr auto kSkinsKey = "USER_SKIN_INVENTORY";
/// The records that the cloud copy backs up.
constexpr const char* kBackedUpKeys[] = {kStagesKey, kInventoryKey, kSkinsKey};

/// The cloud copy's entry that backs up the record under the key.
std::string EntryName(std::string_view key) {
  if (key == kStagesKey) return SaveContainer::kProgress;
  return key == kInventoryKey ? SaveContainer::kInventory : SaveContainer::kSkins;
}

/// How the cloud copy is within reach at first. Damage that the game finds while it cannot read the copy must not cost
/// what the copy holds once it can.
enum class Start { Online, OfflineUntilTheNextLaunch, UnreadableUntilLater, kCount };

/// Each input is played its own way, and the same way each time.
std::uint64_t SeedOf(const std::string& input) {
  std::uint64_t hash = 0xcbf29ce484222325;  // 64-bit FNV-1a
  for (const unsigned char byte : input) hash = (hash ^ byte) * 0x100000001b3;
  return hash;
}

/// The entry of the saved game's JSON, or null.
Json EntryOf(const Json& copy, std::string_view key) {
  const Json::json_pointer entry("/Saves/" + EntryName(key));
  return copy.is_object() && copy.contains(entry) ? copy.at(entry) : Json();
}

template <class T>
bool EntryReads(const Json& entry) {
  try {
    ReadRecordOfType<T>(entry);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

/// As the game reads it: an empty text is a record not yet written, anything else must read.
template <class T>
bool IsReadable(const std::optional<PreferenceValue>& value) {
  if (!value) return true;
  const auto* text = std::get_if<std::string>(&*value);
  if (!text) return false;
  try {
    if (!text->empty()) ParseRecord<T>(*text);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

/// A player with a rich store and a cloud copy of the same progress, whose files the input then amends.
class Trial {
 public:
  Trial(fs::path scratch, const std::string& input) : folder(std::move(scratch)), random(SeedOf(input)) {
    fs::remove_all(folder);
    fs::create_directories(folder / "assets");
    options.game.player = {.dataFolder = folder,
                           .assetFolders = {folder / "assets"},
                           .wallClockStart = ParseLocalTime("2026-03-01T09:00:00"),
                           .printFrom = LogType::Exception};
    const ReturningPlayer player{.stage = kStage,
                                 .coins = 5000,
                                 .items = {{ItemsId::PU_Magnet, 9}, {"skin_2", 1}},
                                 .stagesPlayed = kStage,
                                 .loginRewardWaits = true};
    records = StoredRecords(player, *options.game.player.wallClockStart);
    records[kSkinsKey] = R"({"idSkinUsing": "skin_2", "skinUnlockCounts": {"skin_3": 1}})";
    records["OPEN_COUNT"] = records["SESSION_COUNT"] = 3;
    before = records;
    Write(kCloudCopy,
          fmt::format(
              R"({{"Id": "SaveContainer", "Saves": {{"StageProgress": {}, "Inventory": {}, "SkinInventory": {}}}}})",
              Text(kStagesKey), Text(kInventoryKey), Text(kSkinsKey)));
  }

  void Write(const fs::path& file, const std::string& bytes) const {
    fs::create_directories((folder / file).parent_path());
    std::ofstream(folder / file, std::ios::binary) << bytes;
  }

  Phone& Launch() {
    SqlitePreferences(folder / SqlitePreferences::kFileName).Write(records);
    phone.emplace(options, kFrameSeconds);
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
    Launch();
    // A new device has nothing to save, and so to read the cloud copy with, until the player acts: it comes online at a
    // launch.
    const int starts = newDevice ? static_cast<int>(Start::UnreadableUntilLater) : static_cast<int>(Start::kCount);
    ComeOnline(static_cast<Start>(random.Range(0, starts)));
    phone->Wait(kSecondsToSettle);
    CheckProgressKept();
    TapEach({"CloseAd", "CloseAd", "GetDailyReward", "OnOkButton", "OpenDailyQuest", "ReceiveReward", "OnOkButton",
             "OnKeyBack", "SkinTab", "ShopTab", "OnClickBuyItem", "OnOkButton", "HomeTab"});
    phone->SkipClock(kDay);
    monkey::GetOn(*phone, random, false);
    PlayABit();
    // That day was the clock running ahead, and the network puts it right before the next launch.
    phone->Restart(-2 * kDay);
    phone->Wait(kSecondsToSettle);
    CheckDeadlinesWithinTheirPeriods();
    phone->Quit();
  }

  /// The first launch may find the records while the cloud copy cannot be read: the home screen behind the launch
  /// advertisement loads them. The daily gift then adds coins, while the copy still cannot be read, or in the save that
  /// reads it at last.
  void ComeOnline(Start start) {
    if (start == Start::Online) return;
    if (start == Start::OfflineUntilTheNextLaunch) {
      phone->SetNetwork(false);
    } else {
      phone->SetService("cloudRead", "fail", 0);
    }
    for (double waited = 0; waited < kSecondsToLeaveTheStart && !HasLeftTheStart(); waited += kSecondsToReact) {
      phone->Wait(kSecondsToReact);
      TapEach({"CloseAd"});
    }
    phone->Wait(kSecondsToReact);  // For the gift's popup.
    if (start == Start::OfflineUntilTheNextLaunch) {
      TapEach({"GetDailyReward", "OnOkButton"});
      phone->RestoreServices();
      phone->Restart(kSecondsAway);
    } else {
      phone->RestoreServices();
      TapEach({"GetDailyReward", "OnOkButton"});
      // Progress that reads as none starts on a board with no gift before it: the first coins' save reads the copy.
      if (phone->Ui().TopScreen() == "GameSort") {
        PlayABit();
        playedAStage = true;
      }
    }
  }

  bool HasLeftTheStart() {
    const std::string screen = phone->Ui().TopScreen();
    return !screen.empty() && screen != "Main";
  }

  /// A first launch, with none of the records in the store. The cloud copy is the only one the player has.
  void BeANewDevice() {
    if (random.Range(0, kTrialsForEachNewDevice) != 0) return;
    records.clear();
    newDevice = true;
  }

  /// The player never signed in.
  void RemoveCloudCopy() const { fs::remove(folder / kCloudCopy); }

  DriverOptions options;
  PreferenceBackend::Changes records;
  /// As they were before the input.
  PreferenceBackend::Changes before;
  /// Of the backed-up records, those that the input wrote into the store.
  std::set<std::string> amended;
  /// The input, when it is the cloud copy.
  std::optional<std::string> cloudInput;
  /// With no record in the store at first.
  bool newDevice = false;
  /// Before the progress was checked.
  bool playedAStage = false;

 private:
  std::string Text(const std::string& key) const { return std::get<std::string>(*before.at(key)); }

  /// What the record held before the input came, when the input cannot have taken it away: it left the record alone,
  /// or made it unreadable while the cloud copy, within reach, still holds it. A record that the input replaced with
  /// one that reads is the player's own, poorer or not. A new device has only the cloud copy's entries that the input
  /// left alone.
  template <class T>
  std::optional<T> Kept(const char* key) const {
    if (newDevice) {
      if (EntryOf(cloudCopyRead, key) != ParseJson(Text(key))) return std::nullopt;
      return ParseRecord<T>(Text(key));
    }
    const bool cloudInReach = GooglePlayGamesWrapper::Instance().IsAuthenticated();
    if (amended.contains(key) && (IsReadable<T>(records.at(key)) || !cloudInReach)) return std::nullopt;
    return ParseRecord<T>(Text(key));
  }

  /// Defaults never replace an entry that does not read: a new device leaves it in the cloud copy as it was.
  template <class T>
  void CheckUnreadableEntryLeft(const char* key) {
    const Json entry = EntryOf(cloudCopyRead, key);
    if (!newDevice || entry.is_null() || EntryReads<T>(entry)) return;
    Json now;
    try {
      now = ParseJson(ReadTextFile(folder / kCloudCopy).value_or(""));
    } catch (const std::exception&) {
      // Checked below as missing.
    }
    if (EntryOf(now, key) != entry) phone->Fail(fmt::format("the cloud copy's unreadable {} was replaced", key));
  }

  void CheckAtLeast(std::string_view what, int had, int has) {
    if (has < had) phone->Fail(fmt::format("{}: {} before the input, {} once the game settled", what, had, has));
  }

  /// What was set while the clock ran ahead holds the player off for no longer than its own period once the clock is
  /// put right: a life grows back in one interval, and the gift and the quests come back within a day. Each is read
  /// as the game reads it.
  void CheckDeadlinesWithinTheirPeriods() {
    const LocalTime now = Clock::Now();
    const auto check = [&](std::string_view what, std::optional<LocalTime> deadline, LocalTime latest) {
      if (!deadline || *deadline <= latest) return;
      phone->Fail(fmt::format("{} is due {} hours from now, after the clock was put right", what,
                              std::chrono::duration_cast<std::chrono::hours>(*deadline - now).count()));
    };
    const auto begin = UserLifeTicket::GetBeginRegenTime();
    const Ticks interval = UserLifeTicket::Instance().regenTimeInterval;
    check("the next life", begin ? std::optional(*begin + interval) : std::nullopt, now + interval);
    check("the login reward", UserQuest::GetNextDailyRewardTime(), now + std::chrono::days(1));
    UserQuest::CheckResetDailyQuest();
    check("the daily quests' reset", UserQuest::Instance().Data().NextDailyQuestReset, now + std::chrono::days(1));
  }

  /// Damage to one copy of the player's progress must not cost what another copy still holds.
  void CheckProgressKept() {
    if (newDevice) {
      try {
        ParseSavedGame<SaveContainer>(cloudInput.value());  // Its readers need the run.
        cloudCopyRead = ParseJson(*cloudInput);
      } catch (const std::exception&) {
        // The game refuses it whole, and starts afresh.
      }
    }
    CheckUnreadableEntryLeft<UserStageProgressData>(kStagesKey);
    CheckUnreadableEntryLeft<UserInventoryData>(kInventoryKey);
    CheckUnreadableEntryLeft<UserSkinData>(kSkinsKey);
    const UserStageProgressData& stages = UserStageProgress::Instance().Data();
    // The game rightly took a cloud copy that was played more, whatever else it holds.
    if (cloudInput && stages.stagesPlayed > ParseRecord<UserStageProgressData>(Text(kStagesKey)).stagesPlayed) return;

    if (const auto kept = Kept<UserStageProgressData>(kStagesKey)) {
      CheckAtLeast("stages played", kept->stagesPlayed, stages.stagesPlayed);
      // Winning an old stage again rightly makes the next one the stage to play.
      if (!playedAStage) CheckAtLeast("the stage to play", kept->lastPlayedStageID, stages.lastPlayedStageID);
      for (const auto& [stage, result] : kept->stageSavesData) {
        const StageSaveData* now = stages.stageSavesData.Find(stage);
        CheckAtLeast(fmt::format("stage {} won", stage), result.isCompleted, now && now->isCompleted);
      }
    }
    if (const auto kept = Kept<UserInventoryData>(kInventoryKey)) {
      const UserInventoryData& inventory = UserInventory::Instance().Data();
      for (const auto& [id, amount] : kept->itemsOwned) {
        const int* now = inventory.itemsOwned.Find(id);
        CheckAtLeast(fmt::format("'{}' owned", id), amount, now ? *now : 0);
      }
    }
    if (const auto kept = Kept<UserSkinData>(kSkinsKey)) {
      const UserSkinData& skins = UserSkinInventory::Instance().Data();
      if (skins.idSkinUsing != kept->idSkinUsing) {
        phone->Fail(fmt::format("the skin worn: '{}' before the input, '{}' once the game settled",
                                kept->idSkinUsing.value_or(""), skins.idSkinUsing.value_or("")));
      }
      for (const auto& [id, count] : kept->skinUnlockCounts) {
        const int* now = skins.skinUnlockCounts.Find(id);
        CheckAtLeast(fmt::format("steps to unlock '{}'", id), count, now ? *now : 0);
      }
    }
  }

  const fs::path folder;
  Random random;
  /// On a new device, the cloud copy as JSON when the game reads it; null when it refuses it whole.
  Json cloudCopyRead;
  std::optional<Phone> phone;
};

PreferenceValue ToPreference(const Json& value) {
  if (value.is_number_integer()) return value.get<int>();
  if (value.is_number()) return value.get<float>();
  return value.is_string() ? value.get<std::string>() : value.dump();
}

/// An object of the store's keys; anything else is the text of every record.
void RunStore(const std::string& input, const fs::path& scratch) {
  Trial trial(scratch, input);
  try {
    const Json store = ParseJson(input);
    for (const auto& [key, value] : store.get_ref<const Json::object_t&>()) trial.records[key] = ToPreference(value);
  } catch (const std::exception&) {
    for (auto& [key, value] : trial.records) value = input;
  }
  for (const char* key : kBackedUpKeys) {
    if (trial.records.at(key) != trial.before.at(key)) trial.amended.insert(key);
  }
  // With no fetch, the stored copy of the remote values is read too.
  trial.Write("services.json", R"({"remoteConfig": {"outcome": "fail"}})");
  trial.Tour();
}

void RunCloud(const std::string& input, const fs::path& scratch) {
  Trial trial(scratch, input);
  trial.Write(kCloudCopy, input);
  trial.cloudInput = input;
  trial.BeANewDevice();
  trial.Tour();
}

void RunRemote(const std::string& input, const fs::path& scratch) {
  Trial trial(scratch, input);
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
  Trial trial(scratch, input);
  trial.Write(fmt::format("assets/StageData/Stage_{}.json", kStage), input);
  // A player with no result yet starts on the board, and on a first launch no advertisement comes before it.
  trial.records = StoredRecords({.stage = kStage, .stagesPlayed = 0}, *trial.options.game.player.wallClockStart);
  trial.RemoveCloudCopy();
  Phone& phone = trial.Launch();
  phone.checksCounts = false;  // The goods that a stage file lists need not add up to its win score.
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

constexpr Target kTargets[] = {{"store", RunStore, "sound.json"},
                               {"cloud", RunCloud, "sound.json"},
                               {"remote", RunRemote, "first_ad_path.json"},
                               {"stage", RunStage, "every_mechanic.json"},
                               {"text", RunText, "records.json"}};

/// Far more than a busy machine, a cold start or reading a megabyte adds under the sanitizers, and far less than work
/// that grows with the square of a megabyte.
constexpr double kTimesPlain = 10;
constexpr double kSlackSeconds = 5;

fs::path CasesFolder(const char* target) {
  return fs::canonical(ShippedAssets()).parent_path() / "tools/fuzz/cases" / target;
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

std::vector<fs::path> Target::Cases() const { return FilesIn(CasesFolder(name)); }

fs::path Target::PlainCase() const { return CasesFolder(name) / plainCase; }

double Target::RunTimed(const std::string& input, const fs::path& scratch) const {
  const double start = ProcessorSeconds();
  run(input, scratch);
  return ProcessorSeconds() - start;
}

void CheckPace(double seconds, double plainSeconds) {
  if (seconds <= kTimesPlain * plainSeconds + kSlackSeconds) return;
  throw monkey::Failure(fmt::format("it took {:.1f} s, and a plain input {:.1f} s", seconds, plainSeconds));
}

std::span<const Target> Targets() { return kTargets; }

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::error_code absent;
  std::vector<fs::path> files(fs::directory_iterator(folder, absent), {});
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace shelfwise::fuzz
