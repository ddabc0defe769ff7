/// A crash-report service that writes its reports to crash-reports.jsonl.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "host/local/event_file.h"
#include "platform/crash_reports.h"

namespace shelfwise {

class LocalCrashReports : public CrashReports {
 public:
  explicit LocalCrashReports(const std::filesystem::path& dataFolder);

  void SetCustomKey(std::string_view key, std::string_view value) override;
  void AddLogLine(std::string_view message) override;
  void RecordNonFatal(std::string_view what) override;

 private:
  EventFile reports;
  // The latest value of each key. Nothing here removes one, so it goes into every later report.
  std::map<std::string, std::string> keys;
  // Oldest first, at most 32 lines. A report leaves them in place, so two reports in a row can
  // share lines.
  std::deque<std::string> recentLines;
};

}  // namespace shelfwise
