/// The base of every record of the player's state.
#pragma once

#include <string>

namespace shelfwise {

/// A derived record lists its stored fields in `Fields` (see toolkit/records/record.h). Their names and order are the
/// format of the players' saves.
struct JsonSaveData {
  virtual ~JsonSaveData() = default;

  /// Fills a new record with the first-run defaults. It does not run on one that is loaded.
  virtual void Init() {}
  virtual std::string ToJson() const = 0;
};

}  // namespace shelfwise
