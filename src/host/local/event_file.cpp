/*
 * Appends events as JSON lines and flushes each one. The size is counted in `bytes`, so a full
 * file is noticed before the write.
 */
#include "host/local/event_file.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/log.h"

namespace shelfwise {

EventFile::EventFile(std::filesystem::path path, std::uintmax_t maxBytes) : path(std::move(path)), maxBytes(maxBytes) {}

void EventFile::Append(std::string_view name, const Json& parameters) {
  const Json event = {{"name", name}, {"params", parameters}};
  // Invalid UTF-8 is replaced, where the default handler would throw.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
  if (!stream.is_open()) Open();
  if (bytes + line.size() > maxBytes) RollOver();

  if (stream << line << std::flush) {
    bytes += line.size();
    return;
  }
  stream.close();  // The next event tries afresh.
  if (!std::exchange(failureLogged, true)) Log::Warning("Cannot write to '{}'", path.string());
}

void EventFile::Open() {
  stream.open(path, std::ios::app | std::ios::binary);
  std::error_code error;
  // Appending continues an existing file, so its size counts towards the limit.
  bytes = std::filesystem::file_size(path, error);
  if (error) bytes = 0;
}

void EventFile::RollOver() {
  stream.close();
  std::error_code error;
  std::filesystem::rename(path, path.string() + ".1", error);
  // If the rename fails, the full file is deleted, so that the new one can start empty.
  if (error) std::filesystem::remove(path, error);
  Open();
}

}  // namespace shelfwise
