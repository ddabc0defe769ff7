/// Reads the JSON of a remote value, which may be anything.
#pragma once

#include <optional>
#include <string_view>

#include "engine/log.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {

/// None for an empty text, and for a malformed one, which is logged under its key.
template <class T>
std::optional<T> ParseRemoteRecord(std::string_view key, std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    return ParseRecord<T>(text);
  } catch (const std::exception& error) {
    Log::Error("The remote value \"{}\" is malformed and counts as absent: {}", key, error.what());
    return std::nullopt;
  }
}

}  // namespace shelfwise
