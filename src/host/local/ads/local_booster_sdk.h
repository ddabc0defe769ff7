/// An SDK for the revenue booster whose advertisements are test cards.
#pragma once

#include "host/local/service_context.h"
#include "platform/booster_sdk.h"

namespace shelfwise {

/// Answers as the services "boosterLoad" and "boosterShow" are told to, on the timer's thread. It always starts.
class LocalBoosterSdk : public BoosterSdk {
 public:
  explicit LocalBoosterSdk(ServiceContext context) : context(std::move(context)) {}

  void Initialize(std::function<void()> done) override;
  void Load(BoosterAdFormat format, const std::string& adUnitId,
            std::function<void(const BoosterLoadResult&)> done) override;

 private:
  ServiceContext context;
};

}  // namespace shelfwise
