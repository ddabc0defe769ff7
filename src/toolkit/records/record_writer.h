/// Writes records as compact JSON. Players' saves are in this form, so it must not change by a byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/clock.h"
#include "toolkit/records/ordered_map.h"
#include "toolkit/records/record.h"

namespace shelfwise {

/// The text being written.
struct JsonText {
  std::string text;

  /// Puts a comma unless this is the first element of its object or array.
  void BeginElement();
  void BeginMember(std::string_view name);
};

void WriteValue(JsonText& out, int value);
void WriteValue(JsonText& out, bool value);
/// Always with a point or an exponent: 3 is "3.0".
void WriteValue(JsonText& out, float value);
/// From UTF-8; whatever is not printable ASCII is escaped.
void WriteValue(JsonText& out, std::string_view value);
void WriteValue(JsonText& out, LocalTime value);

template <class T>
requires std::is_enum_v<T>
void WriteValue(JsonText& out, T value) { WriteValue(out, static_cast<int>(value)); }

template <class T>
void WriteValue(JsonText& out, const std::optional<T>& value) {
  if (value) {
    WriteValue(out, *value);
  } else {
    out.text += "null";
  }
}

template <class T>
void WriteValue(JsonText& out, const std::vector<T>& list) {
  out.text += '[';
  for (const T& element : list) {
    out.BeginElement();
    WriteValue(out, element);
  }
  out.text += ']';
}

template <class T>
void WriteValue(JsonText& out, const OrderedMap<T>& map) {
  out.text += '{';
  for (const auto& [key, value] : map) {
    out.BeginMember(key);
    WriteValue(out, value);
  }
  out.text += '}';
}

template <Record T>
void WriteValue(JsonText& out, const T& record) {
  out.text += '{';
  T::Fields(record, [&out](std::string_view name, const auto& value) {
    out.BeginMember(name);
    WriteValue(out, value);
  });
  out.text += '}';
}

template <class T>
std::string WriteRecord(const T& record) {
  JsonText out;
  WriteValue(out, record);
  return std::move(out.text);
}

}  // namespace shelfwise
