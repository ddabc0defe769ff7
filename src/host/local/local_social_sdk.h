/// A social SDK that starts on the next frame and tells nobody anything.
#pragma once

#include "platform/social_sdk.h"

namespace shelfwise {

class LocalSocialSdk : public SocialSdk {
 public:
  bool IsInitialized() const override { return initialized; }
  void Initialize(std::function<void()> done) override;
  void ActivateApp() override { ++activations; }

  int Activations() const { return activations; }

 private:
  bool initialized = false;
  int activations = 0;
};

}  // namespace shelfwise
