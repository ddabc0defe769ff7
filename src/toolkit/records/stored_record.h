/// Fetches a record from the preference store, and sets aside one that cannot be read.
#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/records/record_reader.h"

namespace shelfwise {

/// The text under the key, or empty. Raises `RecordError` when the key holds a number.
std::string GetStoredText(std::string_view key);

/// Moves what the key holds to the key with ".unreadable" appended, where support can still find it, and logs that.
/// A copy set aside before is kept: the next one goes to ".unreadable-2", and so on.
void SetAsideUnreadable(std::string_view key, std::string_view reason);

/// None on a first run, and when the stored text was unreadable: the caller then stores its defaults.
template <class T>
std::optional<T> LoadStoredRecord(std::string_view key) {
  try {
    const std::string text = GetStoredText(key);
    if (!text.empty()) return ParseRecord<T>(text);
  } catch (const std::exception& error) {
    SetAsideUnreadable(key, error.what());
  }
  return std::nullopt;
}

}  // namespace shelfwise
