#include "engine/json.h"

#include <nlohmann/json.hpp>

namespace shelfwise {

Json ParseJson(std::string_view text) {
  constexpr int kMaxDepth = 64;  // Copying and writing a value recurse, so depth must be bounded.
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::runtime_error("nested too deeply");
    return true;
  });
}

}  // namespace shelfwise
