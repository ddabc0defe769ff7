/// Authored files, loaded by their path inside the assets and never from outside them.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/json.h"

namespace shelfwise {

class Resources {
 public:
  /// The record in `path` + ".json", made by `static T T::FromJson(const Json&, std::string_view name)` (`name` is the
  /// path's last step) and kept for the run. Null, with the path and reason logged, when it is missing or malformed.
  template <class T>
  static const T* Load(std::string_view path) {
    return static_cast<const T*>(LoadRecord(path, typeid(T), [](const Json& json, std::string_view name) {
      return std::shared_ptr<const void>(std::make_shared<T>(T::FromJson(json, name)));
    }));
  }

  /// The same for a record that may be absent: a missing one is not logged, but one whose path leads out of the assets
  /// is.
  template <class T>
  static const T* LoadIfPresent(std::string_view path) {
    const std::string file = std::string(path) + ".json";
    return Exists(file) || LeadsOut(file) ? Load<T>(path) : nullptr;
  }

  /// `file` includes its extension. False for a name that leads out of the assets.
  static bool Exists(std::string_view file);
  /// Whether the name is absolute or has a ".." step. Such a name is refused whoever supplied it.
  static bool LeadsOut(std::string_view file);
  /// None, logged, when the file is missing or refused.
  static std::optional<std::string> Read(std::string_view file);
  /// The sorted names, without the extension, of a folder's files that end in it.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json");

 private:
  using Maker = std::shared_ptr<const void> (*)(const Json&, std::string_view);
  static const void* LoadRecord(std::string_view path, std::type_index type, Maker make);
};

}  // namespace shelfwise
