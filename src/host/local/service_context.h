/// What every local service is built on: its folder, its orders and its timer.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

namespace shelfwise {

class ServiceBehaviour;
class ServiceTimer;

/// Each service keeps a copy.
struct ServiceContext {
  std::filesystem::path dataFolder;
  std::shared_ptr<ServiceBehaviour> behaviour;
  std::shared_ptr<ServiceTimer> timer;

  /// Answers as the named service is told to: after its delay, on the timer's thread, with whether it succeeded, or
  /// never when it is silent.
  void Answer(std::string_view service, std::function<void(bool ok)> answer) const;
  /// The same for a request that also fails while the network is unreachable.
  void AnswerOnline(std::string_view service, std::function<void(bool ok)> answer) const;
};

}  // namespace shelfwise
