/*
 * Stores each saved game as a file named after it. Writes go to a draft that is renamed into
 * place, and reads compare the size with the bytes received, so games sharing the folder do not
 * take a mixed file for a whole one.
 */
#include "host/local/saved_game_folder.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "platform/saved_games.h"

namespace shelfwise {

namespace fs = std::filesystem;

bool SavedGameFolder::IsValidName(std::string_view name) {
  // `unsigned char` matters: `std::isalnum` is undefined for negative values. "slot-1" passes,
  // "../x" does not.
  const auto isAllowed = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
  return !name.empty() && std::all_of(name.begin(), name.end(), isAllowed);
}

std::optional<std::string> SavedGameFolder::Read(const std::string& name) const {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path / name, error);
  if (error == std::errc::no_such_file_or_directory) return std::string();
  std::ifstream stream(path / name, std::ios::binary);
  if (error || !stream) return std::nullopt;

  // One byte more than expected shows a file that another game replaced in the meantime.
  std::string bytes(std::min<std::uintmax_t>(size, SavedGames::kMaxBytes) + 1, '\0');
  stream.read(bytes.data(), std::ssize(bytes));
  bytes.resize(stream.gcount());
  // For a size of 100, 101 bytes are asked for, and any count but 100 is a failure. An oversized
  // file is let through cut to `kMaxBytes` + 1, which tells the caller that it is too big.
  if (bytes.size() != size && bytes.size() <= SavedGames::kMaxBytes) return std::nullopt;
  return bytes;
}

bool SavedGameFolder::Write(const std::string& name, std::string_view bytes) const {
  std::error_code error;
  fs::create_directories(path, error);
  // The process id keeps games that share the folder off each other's drafts. The leading dot is
  // no valid name, so `List` skips a draft left behind.
  const fs::path draft = path / fmt::format(".{}.{}", name, getpid());
  std::ofstream stream(draft, std::ios::binary);
  stream << bytes;
  // Closing flushes, so the check below also sees a write that failed only then.
  stream.close();
  if (stream) fs::rename(draft, path / name, error);
  if (stream && !error) return true;
  fs::remove(draft, error);
  return false;
}

void SavedGameFolder::Delete(const std::string& name) const {
  std::error_code ignored;
  fs::remove(path / name, ignored);
}

std::vector<std::string> SavedGameFolder::List() const {
  std::vector<std::string> names;
  std::error_code ignored;
  // A missing folder gives an empty list.
  for (const auto& entry : fs::directory_iterator(path, ignored)) {
    if (std::string name = entry.path().filename(); IsValidName(name)) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace shelfwise
