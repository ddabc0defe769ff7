/// The social network's SDK, which the game only starts.
#pragma once

#include <functional>

namespace shelfwise {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  /// `done` may be empty. It is called later, on the main thread.
  virtual void Initialize(std::function<void()> done) = 0;
  /// Tells the network that the app was launched.
  virtual void ActivateApp() = 0;
};

}  // namespace shelfwise
