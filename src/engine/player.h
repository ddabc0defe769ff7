/// One run of the game, from launch to quit.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "engine/clock.h"
#include "engine/run_local.h"
#include "engine/signal.h"
#include "engine/work_queue.h"

namespace shelfwise {

struct PlayerSettings {
  std::filesystem::path dataFolder;
  /// Searched in order.
  std::vector<std::filesystem::path> assetFolders;
  std::uint64_t seed = 1;
  bool development = false;
  /// The wall clock starts here and follows the run's real time; with none it is the system's.
  std::optional<LocalTime> wallClockStart;
  /// Lesser lines reach the log's listeners but not standard error.
  LogType printFrom = LogType::Info;
  std::string version = "1.0.0";
};

/// Owns the scenes, clock, coroutines, input, resources, services and every other `RunLocal`. A process has one at a
/// time; the thread that made it is the main thread.
class Player {
 public:
  explicit Player(PlayerSettings settings);
  /// Quits: tells the components, unloads every scene and saves the preferences.
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  static Player& Current();
  /// Null between runs.
  static Player* Find();
  static bool IsDevelopmentBuild() { return Current().settings.development; }
  const PlayerSettings& Settings() const { return settings; }

  /// Runs one frame that lasts `realSeconds`. In the background only the real and wall clocks move.
  void Frame(double realSeconds);

  bool Paused() const { return paused; }
  void SetPaused(bool value);
  bool Focused() const { return focused; }
  void SetFocused(bool value);
  /// Safe on any thread.
  bool NetworkReachable() const { return networkReachable; }
  void SetNetworkReachable(bool value) { networkReachable = value; }

  /// Asks the host to end the run.
  void RequestQuit() { quitRequested = true; }
  bool QuitRequested() const { return quitRequested; }
  /// True while the run is being taken down.
  bool Quitting() const { return quitting; }

  bool OnMainThread() const;
  /// Runs at the start of each frame. Another thread may keep the pointer; posts after the run are dropped.
  const std::shared_ptr<WorkQueue>& MainThread() const { return mainThreadQueue; }

  /// For what is not a component. The first is raised before a frame's input, the others after the components are told.
  Signal<> onFrameStart;
  Signal<bool> onPause;
  Signal<bool> onFocus;
  Signal<> onQuit;

 private:
  friend class Log;
  friend void* detail::FindRunLocal(std::size_t& slot);
  friend void detail::KeepRunLocal(std::size_t slot, void* value, void (*destroy)(void*));

  struct Kept {
    std::size_t slot;
    void (*destroy)(void*);
  };

  const PlayerSettings settings;
  const std::shared_ptr<WorkQueue> mainThreadQueue = std::make_shared<WorkQueue>();
  std::vector<void*> runLocals;
  std::vector<Kept> madeOrder;
  std::atomic<int> errorCount = 0;
  std::atomic<bool> networkReachable = true;
  bool paused = false;
  bool focused = true;
  bool quitRequested = false;
  bool quitting = false;
};

}  // namespace shelfwise
