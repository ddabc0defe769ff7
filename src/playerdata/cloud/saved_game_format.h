/// Reads a saved game's bytes, which are the JSON text of a record, without trusting them.
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string_view>

#include "platform/saved_games.h"
#include "toolkit/records/record_reader.h"
#include "toolkit/records/record_writer.h"

namespace shelfwise {

/// Also raises `RecordError` for an object with none of `T`'s members: that is another kind of record, and reading it
/// as an empty `T` would wipe out what the player has.
template <Record T>
std::shared_ptr<T> ReadRecordOfType(JsonValue json) {
  auto record = std::make_shared<T>();
  bool recognised = false;
  json.ForEachMember([&](std::string_view key, JsonValue) {
    T::Fields(*record, [&](std::string_view name, const auto&) { recognised = recognised || name == key; });
  });
  if (!recognised) throw RecordError("expected another kind of record");
  ReadValue(json, *record);
  return record;
}

/// Raises a `std::exception` for bytes that are cut off, oversized, nested absurdly deep or not a `T`, and for a record
/// that would not fit in a saved game once written back: short members that stand for long fields can hide one, and
/// taking it would leave every later upload refused.
template <Record T>
std::shared_ptr<T> ParseSavedGame(std::string_view bytes) {
  if (bytes.size() > SavedGames::kMaxBytes) throw RecordError("too large");
  std::shared_ptr<T> record;
  JsonValue::Parse(bytes, [&record](JsonValue json) { record = ReadRecordOfType<T>(json); });
  if (const std::size_t written = WriteRecord(*record).size(); written > SavedGames::kMaxBytes) {
    throw RecordError(fmt::format("written back it would take {} bytes, more than a saved game holds", written));
  }
  return record;
}

}  // namespace shelfwise
