/// A mediation SDK that does nothing by itself: it notes what it is asked, and the test gives the answers.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/clock.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

// LoadAd notes a request and Raise later answers the newest one for that format, calling the
// listeners in the order they were added, before it returns. Readiness changes in two places: a
// Loaded event grants it and ShowAd takes it away.
class ScriptedMediationSdk : public MediationSdk {
 public:
  using Type = SdkAdEvent::Type;

  struct Request {
    std::string adUnitId;
    double realTime;
  };

  std::map<SdkAdFormat, std::vector<Request>> loads;
  std::map<SdkAdFormat, std::vector<Request>> shows;
  bool bannerShown = false;
  /// What the events report.
  double revenue = 0.012;
  std::string errorMessage = "No fill";

  /// Raises an event for the ad unit that was last asked to load.
  void Raise(SdkAdFormat format, Type type) {
    // The index wraps round on an empty list, so at() throws std::out_of_range when the format was
    // never asked to load. When loads move from one id to another, events follow the newest id.
    const std::string id = loads[format].at(loads[format].size() - 1).adUnitId;
    // Set before the listeners run, so one that asks IsAdReady from inside the event already gets
    // true.
    if (type == Type::Loaded) ready.insert(id);
    const SdkAdInfo info{.adUnitIdentifier = id, .networkName = "Net", .revenue = revenue, .revenuePrecision = "exact"};
    for (const auto& listener : listeners[format]) listener({type, info, {"1", errorMessage}});
  }

  // Answers during registration, so a caller must have everything its listener uses in place
  // before it registers.
  void AddInitializedListener(std::function<void(const SdkConfiguration&)> listener) override { listener({}); }
  void AddAdListener(SdkAdFormat format, std::function<void(const SdkAdEvent&)> listener) override {
    listeners[format].push_back(listener);
  }
  void LoadAd(SdkAdFormat format, const std::string& id) override { loads[format].push_back({id, Clock::RealTime()}); }
  bool IsAdReady(SdkAdFormat, const std::string& id) const override { return ready.contains(id); }
  void ShowAd(SdkAdFormat format, const std::string& id) override {
    // One show uses up the id whatever happens next: a DisplayFailed does not give it back, a new
    // Loaded does.
    ready.erase(id);
    shows[format].push_back({id, Clock::RealTime()});
  }
  // Counted as a load, so tests follow banners through loads like the other formats; LoadBanner
  // leaves no trace.
  void CreateBanner(const std::string& id, SdkBannerPosition) override { LoadAd(SdkAdFormat::Banner, id); }
  void ShowBanner(const std::string&) override { bannerShown = true; }
  void HideBanner(const std::string&) override { bannerShown = false; }
  void DestroyBanner(const std::string&) override { bannerShown = false; }
  Vec2 GetBannerLayoutSize(const std::string&) const override { return {640, 100}; }
  float GetScreenDensity() const override { return 2; }

  void SetSdkKey(const std::string&) override {}
  void SetUserId(const std::string&) override {}
  void SetVerboseLogging(bool) override {}
  void InitializeSdk() override {}
  SdkConfiguration GetSdkConfiguration() const override { return {}; }
  void LoadBanner(const std::string&) override {}
  void SetBannerBackgroundColor(const std::string&, Color) override {}
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerAutoRefresh(const std::string&, bool) override {}
  void ShowConsentFormForExistingUser(std::function<void(std::optional<SdkError>)>) override {}
  void ShowMediationDebugger() override {}

 private:
  std::map<SdkAdFormat, std::vector<std::function<void(const SdkAdEvent&)>>> listeners;
  std::set<std::string> ready;
};

}  // namespace shelfwise
