/// The JSON type, declared only. A source file that reads or writes one includes <nlohmann/json.hpp> itself.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace shelfwise {

/// Keeps the order of an object's members.
using Json = nlohmann::ordered_json;

/// The one reader of JSON text, for resources, remote values, stored records and the cloud alike. Its time grows with
/// the length of the text, however many members an object has; a name given twice keeps its first place and its last
/// value. Raises a `std::exception` with the reason when the text is malformed or nested absurdly deep.
Json ParseJson(std::string_view text);

}  // namespace shelfwise
