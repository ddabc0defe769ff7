/// Reads records from JSON: a member that names no field is skipped, and a field without a member keeps its value.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/clock.h"
#include "engine/json.h"
#include "toolkit/records/ordered_map.h"
#include "toolkit/records/record.h"

namespace shelfwise {

/// A value does not fit its field. The message leads to it: "itemsOwned: money: expected an integer".
struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A view of one parsed value, good while the document lasts.
class JsonValue {
 public:
  JsonValue(const Json& json) : json(json) {}

  /// Hands `read` the text's value, read by `ParseJson`. Raises a `std::exception` when the text is malformed or nested
  /// absurdly deep.
  static void Parse(std::string_view text, const std::function<void(JsonValue)>& read);

  const Json& Raw() const { return json; }
  bool IsNull() const;
  bool IsObject() const;
  /// These raise `RecordError` unless the value is an object, or an array.
  void ForEachMember(const std::function<void(std::string_view, JsonValue)>& read) const;
  void ForEachElement(const std::function<void(JsonValue)>& read) const;

 private:
  const Json& json;
};

void ReadValue(JsonValue json, int& value);
void ReadValue(JsonValue json, bool& value);
void ReadValue(JsonValue json, float& value);
/// Null reads as empty.
void ReadValue(JsonValue json, std::string& value);
void ReadValue(JsonValue json, LocalTime& value);

template <class T>
requires std::is_enum_v<T>
void ReadValue(JsonValue json, T& value) {
  int number = 0;
  ReadValue(json, number);
  value = static_cast<T>(number);
}

template <class T>
void ReadValue(JsonValue json, std::optional<T>& value) {
  value.reset();
  if (!json.IsNull()) ReadValue(json, value.emplace());
}

template <class T>
void ReadValue(JsonValue json, std::vector<T>& list) {
  list.clear();
  json.ForEachElement([&list](JsonValue element) { ReadValue(element, list.emplace_back()); });
}

template <class T>
void ReadValue(JsonValue json, OrderedMap<T>& map) {
  map = {};
  json.ForEachMember([&map](std::string_view key, JsonValue member) { ReadValue(member, map[key]); });
}

template <Record T>
void ReadFields(JsonValue json, T& record) {
  json.ForEachMember([&record](std::string_view key, JsonValue member) {
    T::Fields(record, [&](std::string_view name, auto& value) {
      if (name == key) ReadValue(member, value);
    });
  });
}

template <Record T>
void ReadValue(JsonValue json, T& record) {
  ReadFields(json, record);
}

/// A new `T` filled from the value. Raises `RecordError`.
template <class T>
T ReadRecord(JsonValue json) {
  T record{};
  ReadValue(json, record);
  return record;
}

/// The same from text. Raises a `std::exception` with the reason.
template <class T>
T ParseRecord(std::string_view text) {
  T record{};
  JsonValue::Parse(text, [&record](JsonValue json) { ReadValue(json, record); });
  return record;
}

}  // namespace shelfwise
