/// The crash-report service. Usable once the analytics service is available.
#pragma once

#include <string_view>

namespace shelfwise {

class CrashReports {
 public:
  virtual ~CrashReports() = default;
  /// Keys and log lines are attached to the reports that follow.
  virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
  virtual void AddLogLine(std::string_view message) = 0;
  virtual void RecordNonFatal(std::string_view what) = 0;
};

}  // namespace shelfwise
