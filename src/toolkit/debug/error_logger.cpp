/*
 * Listens to the log under one shared owner, with separate handlers for the file and the toast.
 * `Initialize` decides by the flags which handlers are hooked up. Each handler then checks the
 * message type against the current list, so `SetLogTypesIncluded` takes effect from the next
 * message on.
 */
#include "toolkit/debug/error_logger.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/player.h"
#include "toolkit/debug/toast_message.h"

namespace shelfwise {
namespace {

constexpr float kToastSeconds = 5;

struct Logger : Owner {
  // Both handlers are subscribed under this owner, so one call is meant for the two of them.
  void StopListening() {
    Log::OnMessage().Unsubscribe(this);
    Player::Current().onQuit.Unsubscribe(this);
  }

  LogSetting logSetting;
};
const RunLocal<Logger> logger;

std::tm LocalNow() {
  // The wall clock is local already, so it is split up with no zone applied.
  return fmt::gmtime(std::chrono::floor<std::chrono::seconds>(Clock::Now()).time_since_epoch().count());
}

}  // namespace

void ErrorLogger::Initialize(LogSetting setting) {
  // Clears what an earlier `Initialize` hooked up, so that calling it again replaces the handlers
  // and does not record messages twice.
  logger->StopListening();
  logger->logSetting = std::move(setting);
  if (DebugManager::CheckDebugFlag(logger->logSetting.logFlag)) {
    // The log carries no stack traces.
    Log::OnMessage().Subscribe(&*logger, [](LogType type, const std::string& line) { HandleLog(line, "", type); });
  }
  if (DebugManager::CheckDebugFlag(logger->logSetting.showToastFlag)) {
    Log::OnMessage().Subscribe(&*logger, [](LogType type, const std::string& line) { ShowToast(line, "", type); });
  }
  Player::Current().onQuit.Subscribe(&*logger, &Logger::StopListening);
}

void ErrorLogger::Initialize(std::vector<LogType> logTypesIncluded, bool onlyInDevelopmentBuilds) {
  // The toast flag keeps its default, so development builds show toasts whichever value is passed.
  Initialize({.logTypesIncluded = std::move(logTypesIncluded),
              .logFlag = onlyInDevelopmentBuilds ? DebugModeFlag::DevBuild : DebugModeFlag::Always});
}

const std::vector<LogType>& ErrorLogger::LogTypesIncluded() { return logger->logSetting.logTypesIncluded; }

void ErrorLogger::SetLogTypesIncluded(std::vector<LogType> types) {
  logger->logSetting.logTypesIncluded = std::move(types);
}

bool ErrorLogger::LogTypeIsIncluded(LogType type) {
  const auto& types = LogTypesIncluded();
  return std::find(types.begin(), types.end(), type) != types.end();
}

void ErrorLogger::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  if (LogTypeIsIncluded(type)) LogToTextFile(CombineLogString(logString, stackTrace, type));
}

void ErrorLogger::ShowToast(std::string_view logString, std::string_view /*stackTrace*/, LogType type) {
  if (LogTypeIsIncluded(type)) ToastMessage::ShowMessage(logString, kToastSeconds);
}

std::string ErrorLogger::CombineLogString(std::string_view logString, std::string_view stackTrace, LogType type) {
  // The order must match the values of `LogType`, which serve as the index. `at` throws for a
  // value past the last name.
  static constexpr std::array kTypeNames = {"Log", "Warning", "Error", "Exception"};
  return fmt::format("{:%Y-%m-%d %H:%M:%S}Z: {}\nLog type: {}.\nStack trace:\n{}\n", LocalNow(), logString,
                     kTypeNames.at(static_cast<std::size_t>(type)), stackTrace);
}

void ErrorLogger::LogToTextFile(std::string_view msg) {
  // The day is taken at each write, so a run that passes midnight goes on in a new file.
  const auto path = Player::Current().Settings().dataFolder / fmt::format("log_{:%Y%m%d}.txt", LocalNow());
  std::ofstream file(path, std::ios::binary | std::ios::app);
  file << msg << '\n';
  // Closing flushes the buffered text, so the check below also catches a write that fails only at
  // this point.
  file.close();
  if (!file) throw std::runtime_error("Could not write " + path.string());
  Log::Info("Message logged to {}", path.string());
}

}  // namespace shelfwise
