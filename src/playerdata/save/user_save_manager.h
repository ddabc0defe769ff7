/// The base of the managers that each keep one record of the player's state in the preference store.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/preferences.h"
#include "engine/run_local.h"
#include "playerdata/save/json_save_data.h"
#include "toolkit/records/stored_record.h"

namespace shelfwise {

template <std::derived_from<JsonSaveData> TS>
class UserSaveManager {
 public:
  UserSaveManager() = default;
  UserSaveManager(const UserSaveManager&) = delete;
  UserSaveManager& operator=(const UserSaveManager&) = delete;
  virtual ~UserSaveManager() = default;

  /// Whoever edits the record calls `Save`. Keep no reference into it: a cloud merge replaces it.
  TS& Data() const { return *data; }
  const std::shared_ptr<TS>& SharedData() const { return data; }
  virtual std::string_view GetKey() const = 0;

  /// A first run, or a stored text that cannot be read, gives the defaults and saves them.
  virtual void Load() {
    if (auto stored = LoadStoredRecord<TS>(GetKey(), &setAside)) {
      data = std::make_shared<TS>(std::move(*stored));
      return;
    }
    data = std::make_shared<TS>();
    data->Init();
    Save();
  }

  virtual void Save() {
    WriteWithoutFlush();
    Preferences::Save();
  }

  /// For records that must reach storage together, with one `Preferences::Save`.
  void WriteWithoutFlush() const { Preferences::SetString(GetKey(), data->ToJson()); }

  /// In memory only.
  void OverwriteData(std::shared_ptr<TS> newData) {
    data = std::move(newData);
    setAside = false;
  }

  /// The stored text could not be read in this run, and the record holds the defaults that replaced it until another
  /// record is put in their place.
  bool HoldsDefaultsForUnreadable() const { return setAside; }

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
  std::shared_ptr<TS> data;
  bool setAside = false;
};

}  // namespace shelfwise
