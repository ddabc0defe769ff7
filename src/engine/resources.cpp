/*
 * Looks files up by relative name in the asset folders from the player's settings, taking the
 * first folder that has one. Names are checked for leading out of the assets before they are
 * joined to a folder. Two tables last for the run: the names already found, and the records made
 * from JSON. A repeated request for either is answered from memory.
 */
#include "engine/resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/log.h"
#include "engine/player.h"

namespace shelfwise {
namespace {

namespace fs = std::filesystem;

// The type is part of the key, so one path can be loaded as two types. A null value marks a load
// that failed.
const RunLocal<std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>>> records;

/// Asked for again with every good that is made, which must not cost a visit to the disk.
const RunLocal<std::set<std::string, std::less<>>> filesFound;

bool StaysInside(std::string_view name) {
  if (name.starts_with('/') || name.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return false;
  const fs::path path(name);
  // Whole steps are compared, so "a..b" passes while "a/../b" does not.
  return std::find(path.begin(), path.end(), "..") == path.end();
}

std::optional<fs::path> Locate(std::string_view file) {
  if (!StaysInside(file)) return std::nullopt;
  for (const fs::path& folder : Player::Current().Settings().assetFolders) {
    std::error_code ignored;
    if (fs::is_regular_file(folder / file, ignored)) return folder / file;
  }
  return std::nullopt;
}

}  // namespace

bool Resources::LeadsOut(std::string_view file) { return !StaysInside(file); }

bool Resources::Exists(std::string_view file) {
  if (filesFound->contains(file)) return true;
  if (!Locate(file)) return false;
  // Only hits are kept; a missing name is looked up on disk again each time.
  filesFound->emplace(file);
  return true;
}

std::optional<std::string> Resources::Read(std::string_view file) {
  const auto path = Locate(file);
  std::ifstream stream(path.value_or(""), std::ios::binary);
  if (stream) return std::string(std::istreambuf_iterator<char>(stream), {});
  const char* reason = !StaysInside(file) ? "it leads out of the assets" : path ? "it cannot be read" : "it is missing";
  Log::Error("Cannot load resource '{}': {}", file, reason);
  return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  if (!StaysInside(folder)) return {};
  std::set<std::string> names;
  for (const fs::path& root : Player::Current().Settings().assetFolders) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root / folder, ignored)) {
      if (entry.path().extension() == extension) names.insert(entry.path().stem());
    }
  }
  // The set merges the folders: a name found in two of them is listed once.
  return {names.begin(), names.end()};
}

const void* Resources::LoadRecord(std::string_view path, std::type_index type, Maker make) {
  // The entry goes in before the load, so a failure is remembered as null and logged once. Map
  // iterators survive insertion, so `entry` stays valid if `make` loads further records.
  const auto [entry, isNew] = records->try_emplace({type, std::string(path)});
  if (!isNew) return entry->second.get();

  const std::string file = std::string(path) + ".json";
  const auto text = Read(file);
  if (!text) return nullptr;
  try {
    // "goods/tea" gives the name "tea". Without a slash, `rfind` returns npos, and npos + 1 wraps
    // to 0, which gives the whole path.
    entry->second = make(ParseJson(*text), path.substr(path.rfind('/') + 1));
  } catch (const std::exception& error) {
    Log::Error("Cannot load resource '{}': {}", file, error.what());
  }
  return entry->second.get();
}

}  // namespace shelfwise
