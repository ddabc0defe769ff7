/// Another program that runs for the length of a test.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace shelfwise {

/// Asks again and again until the condition holds; false when it has not within the time.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition, double seconds = 60);

class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command);
  ~ChildProcess();

  /// The exit status, or 128 plus the signal that ended it; none when it goes on running.
  std::optional<int> Wait();
  /// Asks it to end, and waits.
  std::optional<int> Terminate();
  pid_t Id() const { return id; }
  std::string Output() const { return folder.Read("out"); }
  std::string Errors() const { return folder.Read("err"); }

 private:
  TempFolder folder;
  pid_t id;
  std::optional<int> status;
};

}  // namespace shelfwise
