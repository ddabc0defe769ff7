/*
 * Prints a line to standard error, counts it if it is an error, and then hands it to the run's
 * listeners. A line from another thread is printed and counted there, while its listeners wait for
 * the main thread's queue. Without a run it is printed and goes no further.
 */
#include "engine/log.h"

#include <array>
#include <cstdio>

#include "engine/player.h"
#include "engine/signal.h"

namespace shelfwise {
namespace {

struct Listeners {
  Signal<LogType, const std::string&> onMessage;
  bool raising = false;
};
const RunLocal<Listeners> listeners;

// The `raising` flag keeps a listener that logs from calling itself without end.
void Announce(LogType type, const std::string& message) {
  Listeners* state = listeners.IfMade();
  if (!state || state->raising) return;
  state->raising = true;
  state->onMessage.Raise(type, message);
  state->raising = false;
}

}  // namespace

void Log::Write(LogType type, const std::string& message) {
  static constexpr std::array kLabels = {"info", "warning", "error", "exception"};
  Player* player = Player::Find();
  if (!player || type >= player->Settings().printFrom) {
    std::fprintf(stderr, "[%s] %s\n", kLabels.at(static_cast<std::size_t>(type)), message.c_str());
  }
  if (!player) return;
  if (type >= LogType::Error) ++player->errorCount;
  if (player->OnMainThread()) {
    Announce(type, message);
  } else {
    player->MainThread()->Post([type, message] { Announce(type, message); });
  }
}

Signal<LogType, const std::string&>& Log::OnMessage() { return listeners->onMessage; }

int Log::ErrorCount() { return Player::Current().errorCount; }

// Call it only from within a catch block: the bare `throw` needs an exception in flight.
void detail::LogCurrentException() {
  try {
    throw;
  } catch (const std::exception& error) {
    Log::Exception(error.what());
  } catch (...) {
    Log::Exception("Unknown exception");
  }
}

}  // namespace shelfwise
