/// The push-messaging service, of which the game needs only the device's token.
#pragma once

#include <functional>
#include <string>

namespace shelfwise {

class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  /// `listener` hears the current token and each later one, on any thread.
  virtual void OnTokenReceived(std::function<void(const std::string&)> listener) = 0;
};

}  // namespace shelfwise
