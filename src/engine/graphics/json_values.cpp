/*
 * Turns JSON into colours and pairs, leaning on the checked access of the JSON library to throw
 * for wrong types and short arrays.
 */
#include "engine/graphics/json_values.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace shelfwise {

Color ColorFromJson(const Json& value) {
  // Without a fourth channel alpha is 1; channels after the fourth are ignored.
  if (value.is_array()) return {value.at(0), value.at(1), value.at(2), value.size() > 3 ? value[3].get<float>() : 1};
  const std::optional<Color> color = Color::Parse(value.get<std::string>());
  if (!color) throw std::invalid_argument(value.dump() + " is not a colour");
  return *color;
}

Vec2 PairFromJson(const Json& object, const char* key, Vec2 fallback) {
  const auto member = object.find(key);
  if (member == object.end()) return fallback;
  // A lone 2 gives (2, 2).
  if (member->is_number()) return Vec2(member->get<float>());
  return {member->at(0).get<float>(), member->at(1).get<float>()};
}

}  // namespace shelfwise
