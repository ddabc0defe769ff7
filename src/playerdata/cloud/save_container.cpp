/*
 * Turns a parsed value back into compact JSON text, without indentation.
 */
#include "playerdata/cloud/save_container.h"

#include <nlohmann/json.hpp>

namespace shelfwise {

std::string JsonTextOf(JsonValue json) { return json.Raw().dump(); }

}  // namespace shelfwise
