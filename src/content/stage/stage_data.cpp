/*
 * Turns a stage's JSON into a StageData and answers questions about its name and id maps. FromJson
 * hands the record to the field reader, which comes back to the ReadValue overloads here for
 * enums, items and rows. Lookups don't fail: a name without a usable number, an unknown map or an
 * unlisted item id falls back to a default.
 */
#include "content/stage/stage_data.h"

#include <algorithm>
#include <charconv>

#include "content/authored_values.h"
#include "content/game_const.h"

namespace shelfwise {

// The record reader finds these by their arguments, which an unnamed namespace would prevent.
static void ReadValue(JsonValue json, StageObjective::Type& type) { ReadEnum(json, type, StageObjective::Type::Move); }
static void ReadValue(JsonValue json, ShelfData::ShelfType& type) {
  ReadEnum(json, type, ShelfData::ShelfType::Single);
}
static void ReadValue(JsonValue json, ShelfItemType& type) { ReadEnum(json, type, ShelfItemType::Key); }

// An item is either a bare value, read as its id, or an object with named fields. Both forms end
// in SetId, so an id stored directly in the field also goes through the setter.
static void ReadValue(JsonValue json, MatchableItemData& item) {
  if (json.IsObject()) {
    ReadFields(json, item);
  } else {
    ReadValue(json, item.id);
  }
  item.SetId(item.id);
}

static void ReadValue(JsonValue json, RowData& row) { ReadValue(json, row.items); }

StageData StageData::FromJson(const Json& json, std::string_view name) {
  auto stage = ReadRecord<StageData>(json);
  stage.name = name;
  return stage;
}

int StageData::GetId() const {
  constexpr int kUnnumbered = 1;
  const auto separator = name.find('_');
  if (separator == std::string::npos) return kUnnumbered;

  std::string_view digits = std::string_view(name).substr(separator + 1);
  // Without a second underscore the rest of the name is kept, so "Stage_12" and "Stage_12_b" both
  // give "12".
  digits = digits.substr(0, digits.find('_'));
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole part must be a number: "Stage_12b" and "Stage_" both give 1.
  return error == std::errc() && end == digits.data() + digits.size() ? number : kUnnumbered;
}

const StageMatchableSetMap* StageData::GetMatchableSetMap(int mapId) const {
  if (_matchableSetMaps.empty()) return nullptr;
  const bool exists = mapId >= 0 && mapId < std::ssize(_matchableSetMaps);
  return &_matchableSetMaps[exists ? mapId : GameConst::SET_MAP_DEFAULT_ID];
}

std::string StageData::GetMatchableIdFromSetMap(std::string_view itemId, int mapId) const {
  // Leaving here when there are no maps keeps the two pointers below from being null.
  if (mapId == GameConst::SET_MAP_DEFAULT_ID || _matchableSetMaps.empty()) return std::string(itemId);
  const auto& authored = GetMatchableSetMap(GameConst::SET_MAP_DEFAULT_ID)->_itemIds;
  const auto& shown = GetMatchableSetMap(mapId)->_itemIds;
  const auto index = std::find(authored.begin(), authored.end(), itemId) - authored.begin();
  // An id that was not found has an index equal to the size of the list. With authored ids a, b
  // and shown ids x, a becomes x and b stays b.
  return index < std::ssize(authored) && index < std::ssize(shown) ? shown[index] : std::string(itemId);
}

}  // namespace shelfwise
