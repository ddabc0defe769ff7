/// The game's log: lines go to standard error and to listeners.
#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

namespace shelfwise {

template <class... Args>
class Signal;

enum class LogType { Info, Warning, Error, Exception };

/// Writing is safe on any thread; listeners are called on the main thread only.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Exception(std::string_view what) { Write(LogType::Exception, std::string(what)); }
  static void Write(LogType type, const std::string& message);

  /// Raised for each line, except for those that a listener writes while it is being called.
  static Signal<LogType, const std::string&>& OnMessage();
  /// The error and exception lines of this run.
  static int ErrorCount();
};

namespace detail {
void LogCurrentException();
}

/// Calls `function`; an exception that leaves it is logged and goes no further.
template <class F>
void Guarded(F&& function) {
  try {
    function();
  } catch (...) {
    detail::LogCurrentException();
  }
}

}  // namespace shelfwise
