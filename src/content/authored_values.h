/// Readers of the kinds of field that only authored records have.
#pragma once

#include <string>

#include "engine/graphics/picture.h"
#include "engine/math.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {

/// An array of two numbers, or of three.
void ReadValue(JsonValue json, Vec2& value);
void ReadValue(JsonValue json, Vec3& value);
/// The picture's resource path.
void ReadValue(JsonValue json, Picture& value);

/// Reads an enumeration whose values run from 0 to `last`, and refuses any other number.
template <class T>
void ReadEnum(JsonValue json, T& value, T last) {
  const int number = ReadRecord<int>(json);
  if (number < 0 || number > static_cast<int>(last)) throw RecordError("unknown value " + std::to_string(number));
  value = static_cast<T>(number);
}

/// Reads the id of another asset and loads that. One that does not load makes the asset that names it malformed.
template <class T>
const T* ReadReference(JsonValue json, const T* (*load)(std::string_view)) {
  const auto id = ReadRecord<std::string>(json);
  if (const T* asset = load(id)) return asset;
  throw RecordError("cannot load '" + id + "'");
}

}  // namespace shelfwise
