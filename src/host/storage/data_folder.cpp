#include "host/storage/data_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace shelfwise {

std::filesystem::path DataFolder::DefaultPath() {
  const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath(nullptr, "Shelfwise"), SDL_free);
  if (!path) throw std::runtime_error(fmt::format("cannot make a data folder ({}); try --data-dir", SDL_GetError()));
  return path.get();
}

DataFolder::DataFolder(const std::filesystem::path& path) {
  std::error_code ignored;  // Opening the lock reports the reason.
  std::filesystem::create_directories(path, ignored);
  lockFile = access(path.c_str(), W_OK) == 0 ? open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644) : -1;
  if (lockFile < 0) {
    throw std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", path.string(), std::strerror(errno)));
  }
  // The system releases the lock however the process ends, so a crash leaves nothing to clean up.
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(lockFile);
    throw std::runtime_error(fmt::format("the game is already running on the data folder {}", path.string()));
  }
}

DataFolder::~DataFolder() { close(lockFile); }

}  // namespace shelfwise
