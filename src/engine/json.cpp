#include "engine/json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace shelfwise {
namespace {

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

Json ParseJson(std::string_view text) {
  Json document;
  DocumentBuilder builder(document);
  Json::sax_parse(text, &builder);
  return document;
}

}  // namespace shelfwise
