/// The debug switch, which starts off in every run, and the questions that combine it with the kind of build.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/signal.h"

namespace shelfwise {

/// The first three are bits, of which any may hold. `DebugMode_DevBuild` alone asks for both of its bits.
enum class DebugModeFlag { NotSet = 0, Release = 1, DevBuild = 2, Always = 3, DebugMode = 4, DebugMode_DevBuild = 6 };

/// The static operations need no instance. Of those placed in scenes, the first is kept for the run.
class DebugManager : public Component {
 public:
  static bool DebugModeActive();
  /// Raises `OnDebugModeChange` even when the value stays the same.
  static void SetDebugModeActive(bool active);
  static Signal<bool>& OnDebugModeChange();

  /// A development build with the switch on.
  static bool IsDebugMode();
  static bool CheckDebugFlag(DebugModeFlag flag);

  static void SetCurrentGameDetail(std::string stageName, int seed);
  /// The stage's name and seed, for a bug report.
  static std::string LogCurrentGameDetail();

  /// Makes `HandleLog` hear the log, once however often this is called.
  static void AddLogMessageListener();
  static void RemoveMessageListener();
  /// The place to hook a debugging aid in. As shipped, these three show nothing: `ErrorLogger` does that.
  static void HandleLog(std::string_view /*logString*/, std::string_view /*stackTrace*/, LogType /*type*/) {}
  static void ShowErrorMessage(std::string_view /*message*/, std::string_view /*value*/, LogType /*type*/) {}
  static void ShowErrorMessage(std::string_view /*message*/, LogType /*type*/) {}

  /// The kept instance, or null.
  static DebugManager* Instance();

 protected:
  void Awake() override;
};

}  // namespace shelfwise
