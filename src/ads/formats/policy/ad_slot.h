/// The place of one advertisement through its life: request, retries, expiry. Every format keeps its own in these.
#pragma once

#include <chrono>
#include <optional>

#include "ads/formats/core/ad_data.h"
#include "engine/callback.h"
#include "engine/task.h"

namespace shelfwise {

struct BackOffSetting;

class AdSlot : public Owner {
 public:
  /// The time on which a back-off runs.
  enum class RetryClock { Game, Real };

  explicit AdSlot(AdFormat format) { adData.AdFormat = format; }

  AdData adData;
  AdStatus Status = AdStatus::NotLoaded;
  /// Failed loads since the last success.
  int LoadRetryAttempts = 0;

  /// Back to `NotLoaded` with no retry pending. The record stays.
  void Reset();
  /// The same with a new record, filed under the format's group code.
  void Renew();

  /// `onTimeout` runs when the network has not answered within `kLoadTimeout` seconds in the foreground. The banner,
  /// which is asked anew whenever it is wanted, gives none.
  void BeginLoad(Callback<> onTimeout = {});
  void CompleteLoad(std::chrono::hours validity);
  /// Answers the seconds after which `retry` will run; none when the setting asks for no retry.
  std::optional<double> FailLoad(const BackOffSetting& setting, RetryClock clock, Callback<> retry);

  /// Loaded and not yet expired.
  bool IsFresh() const { return Status == AdStatus::Loaded && Clock::Now() < adData.ExpiredTime; }

 private:
  Task<> RetryAfter(double seconds, RetryClock clock, Callback<> retry);
  Task<> TimeOutLoad(Callback<> onTimeout);
  void StopWaiting();

  TaskHandle pendingRetry;
  TaskHandle loadTimeout;
};

}  // namespace shelfwise
