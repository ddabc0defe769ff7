/// Copies chosen log messages to one text file a day in the data folder, and shows them as toasts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"
#include "toolkit/debug/debug_manager.h"

namespace shelfwise {

struct LogSetting {
  std::vector<LogType> logTypesIncluded{LogType::Error, LogType::Exception};
  /// When the file is written.
  DebugModeFlag logFlag = DebugModeFlag::Always;
  DebugModeFlag showToastFlag = DebugModeFlag::DevBuild;
};

/// It never records its own messages: the log keeps what a listener writes from the listeners.
class ErrorLogger {
 public:
  /// Listens until the app quits. The flags are looked at now and never again.
  static void Initialize(LogSetting setting = {});
  static void Initialize(std::vector<LogType> logTypesIncluded, bool onlyInDevelopmentBuilds);

  static const std::vector<LogType>& LogTypesIncluded();
  static void SetLogTypesIncluded(std::vector<LogType> types);
  static bool LogTypeIsIncluded(LogType type);

  static void HandleLog(std::string_view logString, std::string_view stackTrace, LogType type);
  static void ShowToast(std::string_view logString, std::string_view stackTrace, LogType type);
  /// One record of the file, stamped with the local time.
  static std::string CombineLogString(std::string_view logString, std::string_view stackTrace, LogType type);
  /// Raises a `std::exception` when the file cannot be written.
  static void LogToTextFile(std::string_view msg);
};

}  // namespace shelfwise
