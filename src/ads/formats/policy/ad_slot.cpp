/*
 * Moves one advertisement's slot between its states and keeps at most one back-off and one load
 * time-out waiting for it. Both waits are tasks held in handles, and each state change made here
 * cancels them first, so a wait left from an earlier attempt cannot act on a later one.
 */
#include "ads/formats/policy/ad_slot.h"

#include "ads/foreground_wait.h"
#include "ads/formats/core/real_time_waits.h"
#include "ads/formats/manager/vorel_settings.h"

namespace shelfwise {

void AdSlot::Reset() {
  StopWaiting();
  Status = AdStatus::NotLoaded;
  LoadRetryAttempts = 0;
}

void AdSlot::Renew() {
  Reset();
  const AdFormat format = adData.AdFormat;
  adData = AdData();
  adData.AdFormat = format;
  adData.PlacementID = GroupCode(format);
}

void AdSlot::BeginLoad(Callback<> onTimeout) {
  StopWaiting();
  Status = AdStatus::IsLoading;
  adData.RequestTime = Clock::Now();
  if (onTimeout) loadTimeout = TimeOutLoad(std::move(onTimeout));
}

void AdSlot::CompleteLoad(std::chrono::hours validity) {
  Reset();
  // Has to follow `Reset`, which would put the status back to `NotLoaded`.
  Status = AdStatus::Loaded;
  adData.ExpiredTime = Clock::Now() + validity;
  adData.MeasureLoadTime();
}

std::optional<double> AdSlot::FailLoad(const BackOffSetting& setting, RetryClock clock, Callback<> retry) {
  if (!setting.ReloadIfLoadedFail) {
    Reset();
    return std::nullopt;
  }
  StopWaiting();
  Status = AdStatus::WaitedToBeloaded;
  // The count goes up before it is used, so the first failure after a success asks for the delay
  // of attempt 1.
  const double delay = setting.GetReloadTimeInterval(++LoadRetryAttempts);
  pendingRetry = RetryAfter(delay, clock, std::move(retry));
  return delay;
}

Task<> AdSlot::RetryAfter(double seconds, RetryClock clock, Callback<> retry) {
  co_await Seconds(seconds, clock == RetryClock::Real);
  retry();
}

Task<> AdSlot::TimeOutLoad(Callback<> onTimeout) {
  const Task<> wait = ForegroundSeconds(kLoadTimeout);
  co_await wait;
  if (Status == AdStatus::IsLoading) onTimeout();
}

void AdSlot::StopWaiting() {
  pendingRetry.Cancel();
  loadTimeout.Cancel();
}

}  // namespace shelfwise
