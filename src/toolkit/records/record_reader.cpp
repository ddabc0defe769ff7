/*
 * Turns parsed JSON into field values and refuses any whose kind or range does not fit. The
 * readers check with `Expect` before they assign, and the two loops run each nested read inside
 * `ReadAt`, so a `RecordError` gathers its path on the way out.
 */
#include "toolkit/records/record_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "toolkit/records/stored_time.h"

namespace shelfwise {
namespace {

void Expect(bool found, std::string_view what) {
  if (!found) throw RecordError(fmt::format("expected {}", what));
}

// The number is compared as a double, which holds both limits of `int` and `float` exactly.
// 2147483648 is thus refused for an `int` instead of being wrapped by the conversion.
template <class T>
bool FitsIn(const Json& number) {
  const auto value = number.get<double>();
  return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

/// Puts the member's name, or the element's index, before the reason of a failure.
void ReadAt(const auto& place, const auto& read) {
  try {
    read();
  } catch (const RecordError& error) {
    // Each level adds its own place in front: a bad third element of "items" ends as "items: 2:
    // expected an integer".
    throw RecordError(fmt::format("{}: {}", place, error.what()));
  }
}

}  // namespace

void JsonValue::Parse(std::string_view text, const std::function<void(JsonValue)>& read) {
  // `JsonValue` only refers to the document, so the reading has to happen inside this call.
  const Json document = ParseJson(text);
  read(document);
}

bool JsonValue::IsNull() const { return json.is_null(); }
bool JsonValue::IsObject() const { return json.is_object(); }

void JsonValue::ForEachMember(const std::function<void(std::string_view, JsonValue)>& read) const {
  Expect(json.is_object(), "an object");
  for (auto member = json.begin(); member != json.end(); ++member) {
    ReadAt(member.key(), [&] { read(member.key(), member.value()); });
  }
}

void JsonValue::ForEachElement(const std::function<void(JsonValue)>& read) const {
  Expect(json.is_array(), "an array");
  for (std::size_t i = 0; i < json.size(); ++i) {
    ReadAt(i, [&] { read(json[i]); });
  }
}

void ReadValue(JsonValue json, int& value) {
  // A number written with a point, such as 3.0, is refused even though it is whole.
  Expect(json.Raw().is_number_integer() && FitsIn<int>(json.Raw()), "an integer");
  value = json.Raw().get<int>();
}

void ReadValue(JsonValue json, bool& value) {
  Expect(json.Raw().is_boolean(), "true or false");
  value = json.Raw().get<bool>();
}

void ReadValue(JsonValue json, float& value) {
  Expect(json.Raw().is_number() && FitsIn<float>(json.Raw()), "a number");
  value = json.Raw().get<float>();
}

void ReadValue(JsonValue json, std::string& value) {
  Expect(json.IsNull() || json.Raw().is_string(), "a text");
  value = json.IsNull() ? std::string() : json.Raw().get<std::string>();
}

void ReadValue(JsonValue json, LocalTime& value) {
  // Null comes back as an empty text here, which then fails as a date.
  const auto time = ParseStoredTime(ReadRecord<std::string>(json));
  Expect(time.has_value(), "a date and time");
  value = *time;
}

}  // namespace shelfwise
