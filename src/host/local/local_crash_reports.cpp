/*
 * Gathers custom keys and recent log lines in memory, and writes both out with each non-fatal
 * report.
 */
#include "host/local/local_crash_reports.h"

#include <nlohmann/json.hpp>

namespace shelfwise {

constexpr std::size_t kLinesInAReport = 32;

LocalCrashReports::LocalCrashReports(const std::filesystem::path& dataFolder)
    : reports(dataFolder / "crash-reports.jsonl") {}

void LocalCrashReports::SetCustomKey(std::string_view key, std::string_view value) { keys[std::string(key)] = value; }

void LocalCrashReports::AddLogLine(std::string_view message) {
  recentLines.emplace_back(message);
  // Trimmed after adding, so the 33rd line pushes out the first.
  if (recentLines.size() > kLinesInAReport) recentLines.pop_front();
}

void LocalCrashReports::RecordNonFatal(std::string_view what) {
  reports.Append("non_fatal", {{"what", what}, {"keys", keys}, {"log", recentLines}});
}

}  // namespace shelfwise
