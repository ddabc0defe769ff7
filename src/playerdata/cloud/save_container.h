/// The one saved game that backs up the player's stage progress, inventory and skins.
#pragma once

#include <memory>
#include <string>

#include "playerdata/cloud/saved_game_format.h"
#include "playerdata/inventory/user_inventory.h"
#include "playerdata/progress/user_stage_progress.h"
#include "playerdata/skins/user_skin_inventory.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {

/// Shares its record with the manager, so that an upload sends the state of the moment when it is written.
template <class T>
struct SaveEntry {
  /// Null when the entry is absent or does not hold a `T`.
  std::shared_ptr<T> record;
  /// The JSON text of an entry that is there but does not read as a `T`, or null. In place of a record, it is written
  /// back as it came, so that defaults never go up over what a player may still have in it. Shared, since every save
  /// sets up the entries again.
  std::shared_ptr<const std::string> unreadable;
};

/// The value's JSON text.
std::string JsonTextOf(JsonValue json);

template <class T>
void WriteValue(JsonText& out, const SaveEntry<T>& entry) {
  if (entry.record) {
    out.text += entry.record->ToJson();
  } else {
    out.text += entry.unreadable ? *entry.unreadable : "null";
  }
}

/// A bad entry does not spoil the others.
template <class T>
void ReadValue(JsonValue json, SaveEntry<T>& entry) {
  if (json.IsNull()) return;
  try {
    entry.record = ReadRecordOfType<T>(json);
  } catch (const RecordError& error) {
    Log::Error("An entry of the cloud save is unreadable: {}", error.what());
    entry.unreadable = std::make_shared<const std::string>(JsonTextOf(json));
  }
}

struct SaveContainer : JsonSaveData {
  struct Entries {
    SaveEntry<UserStageProgressData> StageProgress;
    SaveEntry<UserInventoryData> Inventory;
    SaveEntry<UserSkinData> SkinInventory;

    static void Fields(auto& self, auto&& field) {
      field(kProgress, self.StageProgress);
      field(kInventory, self.Inventory);
      field(kSkins, self.SkinInventory);
    }
  };

  /// Also the saved game's file name.
  static constexpr auto kId = "SaveContainer";
  static constexpr auto kProgress = "StageProgress";
  static constexpr auto kInventory = "Inventory";
  static constexpr auto kSkins = "SkinInventory";

  std::string Id = kId;
  Entries Saves;

  std::string ToJson() const override { return WriteRecord(*this); }
  static void Fields(auto& self, auto&& field) {
    field("Id", self.Id);
    field("Saves", self.Saves);
  }
};

}  // namespace shelfwise
