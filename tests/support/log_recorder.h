/// Keeps the log lines of a run for a test to look at.
#pragma once

#include <string>
#include <vector>

#include "engine/signal.h"

namespace shelfwise {

class LogRecorder : public Owner {
 public:
  /// Records the current run from now on.
  void Listen() { Log::OnMessage().Subscribe(this, &LogRecorder::Record); }
  void Clear() {
    all.clear();
    warnings.clear();
    errors.clear();
    exceptions.clear();
  }

  std::vector<std::string> all;
  std::vector<std::string> warnings;
  /// Errors and exceptions.
  std::vector<std::string> errors;
  std::vector<std::string> exceptions;

 private:
  void Record(LogType type, const std::string& message) {
    all.push_back(message);
    if (type == LogType::Warning) warnings.push_back(message);
    if (type >= LogType::Error) errors.push_back(message);
    if (type == LogType::Exception) exceptions.push_back(message);
  }
};

}  // namespace shelfwise
