/// A kind of authored asset that lists the goods a colourless one may stand for. No rule consults it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/records/record_reader.h"

namespace shelfwise {

struct ColorlessItemMatchData {
  std::vector<std::string> _possibleMatches;

  static ColorlessItemMatchData FromJson(const Json& json, std::string_view name);

  static void Fields(auto& self, auto&& field) { field("_possibleMatches", self._possibleMatches); }
};

inline ColorlessItemMatchData ColorlessItemMatchData::FromJson(const Json& json, std::string_view /*name*/) {
  return ReadRecord<ColorlessItemMatchData>(json);
}

}  // namespace shelfwise
