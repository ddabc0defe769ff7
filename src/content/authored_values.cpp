/*
 * Reads vectors and pictures out of authored JSON, raising RecordError when a vector has the wrong
 * number of elements.
 */
#include "content/authored_values.h"

namespace shelfwise {
namespace {

// The exact count is checked here, so the callers can index the result without a test of their
// own.
std::vector<float> ReadNumbers(JsonValue json, std::size_t count) {
  auto numbers = ReadRecord<std::vector<float>>(json);
  if (numbers.size() != count) throw RecordError("expected " + std::to_string(count) + " numbers");
  return numbers;
}

}  // namespace

void ReadValue(JsonValue json, Vec2& value) {
  const auto numbers = ReadNumbers(json, 2);
  value = {numbers[0], numbers[1]};
}

void ReadValue(JsonValue json, Vec3& value) {
  const auto numbers = ReadNumbers(json, 3);
  value = {numbers[0], numbers[1], numbers[2]};
}

void ReadValue(JsonValue json, Picture& value) { value = Picture::Load(ReadRecord<std::string>(json)); }

}  // namespace shelfwise
