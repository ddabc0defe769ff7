/// The base of the managers that each keep one record of the player's state in the preference store.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/preferences.h"
#include "engine/run_local.h"
#include "playerdata/save/json_save_data.h"
#include "toolkit/records/stored_record.h"

namespace shelfwise {

template <std::derived_from<JsonSaveData> TS>
class UserSaveManager {
 public:
  /// Appended to the record's key, the mark that the record holds defaults that wait for the cloud's copy.
  static constexpr std::string_view kAwaitsCloudSuffix = ".awaitsCloud";

  UserSaveManager() = default;
  UserSaveManager(const UserSaveManager&) = delete;
  UserSaveManager& operator=(const UserSaveManager&) = delete;
  virtual ~UserSaveManager() = default;

  /// Whoever edits the record calls `Save`. Keep no reference into it: a cloud merge replaces it.
  TS& Data() const { return *data; }
  const std::shared_ptr<TS>& SharedData() const { return data; }
  virtual std::string_view GetKey() const = 0;
  /// The cloud backup keeps a copy of the record, so defaults that stand in for it wait for that copy.
  virtual bool IsBackedUp() const { return false; }

  /// A first run, or a stored text that cannot be read, gives the defaults and saves them.
  virtual void Load() {
    if (auto stored = LoadStoredRecord<TS>(GetKey())) {
      data = std::make_shared<TS>(std::move(*stored));
      awaitsCloud = IsBackedUp() && Preferences::HasKey(AwaitsCloudKey());
      return;
    }
    data = std::make_shared<TS>();
    data->Init();
    awaitsCloud = IsBackedUp();
    Save();
  }

  virtual void Save() {
    WriteWithoutFlush();
    Preferences::Save();
  }

  /// For records that must reach storage together, with one `Preferences::Save`. The mark below goes with the record.
  void WriteWithoutFlush() const {
    Preferences::SetString(GetKey(), data->ToJson());
    if (awaitsCloud) {
      Preferences::SetInt(AwaitsCloudKey(), 1);
    } else {
      Preferences::DeleteKey(AwaitsCloudKey());
    }
  }

  /// In memory only. The record is the player's own from then on, whatever it held.
  void OverwriteData(std::shared_ptr<TS> newData) {
    data = std::move(newData);
    awaitsCloud = false;
  }
  /// In memory only: the cloud's copy was read and holds nothing for this record, so its defaults are the player's own.
  void KeepAsOwn() { awaitsCloud = false; }

  /// The record began from defaults, on a first run or in place of a stored text that could not be read, and the
  /// cloud's copy has not yet given it an entry. What it holds is then those defaults and what was earned since. Kept
  /// in the store across runs.
  bool HoldsOnlyDefaults() const { return awaitsCloud; }

 protected:
  /// The run's one manager of that type, made and loaded on first use.
  template <class Manager>
  static Manager& MakeInstance() {
    static const RunLocal<Manager> instance;
    // It is the instance before it loads: a first-run save reaches the cloud backup, which asks for it again.
    if (Manager* made = instance.IfMade()) return *made;
    instance->Load();
    return *instance;
  }

 private:
  std::string AwaitsCloudKey() const { return std::string(GetKey()).append(kAwaitsCloudSuffix); }

  std::shared_ptr<TS> data;
  bool awaitsCloud = false;
};

}  // namespace shelfwise
