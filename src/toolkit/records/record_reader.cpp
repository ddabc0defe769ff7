#include "toolkit/records/record_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "toolkit/records/stored_time.h"

namespace shelfwise {
namespace {

void Expect(bool found, std::string_view what) {
  if (!found) throw RecordError(fmt::format("expected {}", what));
}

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
    throw RecordError(fmt::format("{}: {}", place, error.what()));
  }
}

/// Builds a document in one pass over the text. The library's own parser looks through an object's members before it
/// adds each one, which takes minutes on the many thousand members that outside bytes may hold.
class DocumentBuilder {
 public:
  explicit DocumentBuilder(Json& root) : root(root) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& /*text*/) { return Add(value); }
  bool string(Json::string_t& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }
  bool start_object(std::size_t /*elements*/) { return Open(Json::object()); }
  bool key(Json::string_t& name) {
    open.back().key = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t /*elements*/) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  [[noreturn]] bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const std::exception& error) {
    throw std::runtime_error(error.what());
  }

 private:
  /// Copying and writing a value recurse, so depth must be bounded.
  static constexpr std::size_t kMaxDepth = 64;
  /// Up to this many members, a name is looked for by walking them.
  static constexpr std::size_t kWalked = 8;

  struct Level {
    Json* value;
    /// The name of the member whose value comes next.
    std::string key;
    /// Where each member is, once there are more than `kWalked`.
    std::unordered_map<std::string, std::size_t> places;
  };

  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json empty) {
    if (open.size() >= kMaxDepth) throw std::runtime_error("nested too deeply");
    open.push_back({.value = &Place(std::move(empty))});
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  /// A value's place stays put while it is open: its container grows only after it closes.
  Json& Place(Json value) {
    if (open.empty()) return root = std::move(value);
    Level& in = open.back();
    if (in.value->is_array()) {
      in.value->push_back(std::move(value));
      return in.value->back();
    }
    Json::object_t::Container& members = in.value->get_ref<Json::object_t&>();
    // A name given twice keeps its first place and its last value.
    if (Json* earlier = FindMember(in, members)) return *earlier = std::move(value);
    if (!in.places.empty()) in.places.emplace(in.key, members.size());
    members.emplace_back(std::move(in.key), std::move(value));
    return members.back().second;
  }

  static Json* FindMember(Level& in, Json::object_t::Container& members) {
    if (members.size() <= kWalked) {
      for (auto& [name, value] : members) {
        if (name == in.key) return &value;
      }
      return nullptr;
    }
    if (in.places.empty()) {
      for (std::size_t i = 0; i < members.size(); ++i) in.places.emplace(members[i].first, i);
    }
    const auto found = in.places.find(in.key);
    return found == in.places.end() ? nullptr : &members[found->second].second;
  }

  Json& root;
  std::vector<Level> open;
};

}  // namespace

void JsonValue::Parse(std::string_view text, const std::function<void(JsonValue)>& read) {
  Json document;
  DocumentBuilder builder(document);
  Json::sax_parse(text, &builder);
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
  const auto time = ParseStoredTime(ReadRecord<std::string>(json));
  Expect(time.has_value(), "a date and time");
  value = *time;
}

}  // namespace shelfwise
