/// A mediation SDK whose advertisements are test cards.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/callback.h"
#include "engine/task.h"
#include "host/local/service_context.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

class LocalConsent;
class TestBanner;

/// Answers as the services "adInit", "adLoad", "adShow" and "consent" are told to. Its state lives on the main thread;
/// only its listeners are called on the timer's.
class LocalMediationSdk : public MediationSdk, public Owner {
 public:
  static constexpr auto kNetworkName = "Local test network";
  static constexpr float kBannerRefreshSeconds = 30;

  LocalMediationSdk(ServiceContext context, std::shared_ptr<LocalConsent> consent);

  /// The US dollars that one impression of the format pays.
  static double RevenueOf(SdkAdFormat format);

  void SetSdkKey(const std::string& key) override { hasKey = !key.empty(); }
  void SetUserId(const std::string& id) override { userId = id; }
  void SetVerboseLogging(bool on) override { verbose = on; }
  void AddInitializedListener(std::function<void(const SdkConfiguration&)> listener) override;
  void InitializeSdk() override;
  SdkConfiguration GetSdkConfiguration() const override;

  void AddAdListener(SdkAdFormat format, std::function<void(const SdkAdEvent&)> listener) override;
  void LoadAd(SdkAdFormat format, const std::string& adUnitId) override;
  bool IsAdReady(SdkAdFormat format, const std::string& adUnitId) const override;
  void ShowAd(SdkAdFormat format, const std::string& adUnitId) override;

  void CreateBanner(const std::string& adUnitId, SdkBannerPosition position) override;
  void LoadBanner(const std::string& adUnitId) override;
  void ShowBanner(const std::string& adUnitId) override;
  void HideBanner(const std::string& adUnitId) override;
  void DestroyBanner(const std::string& adUnitId) override;
  void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
  /// The strip has one size, so no parameter changes it.
  void SetBannerExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBannerAutoRefresh(const std::string& adUnitId, bool on) override;
  Vec2 GetBannerLayoutSize(const std::string& adUnitId) const override;
  float GetScreenDensity() const override { return 1; }

  void ShowConsentFormForExistingUser(std::function<void(std::optional<SdkError>)> done) override;
  void ShowMediationDebugger() override;

 private:
  struct AdUnit {
    SdkAdFormat format;
    std::string id;
    auto operator<=>(const AdUnit&) const = default;
  };

  struct Banner : Owner {
    Ref<TestBanner> strip;
    bool wanted = false;
    bool loaded = false;
    /// Whether the advertisement that was loaded last has been seen, and so paid for.
    bool paid = false;
    bool autoRefresh = true;
  };

  void FinishInitializing();
  /// Raises `LoadFailed`, or raises `Loaded` and runs `onLoaded`. Nothing happens once the owner of that is gone.
  void Load(const AdUnit& unit, Callback<> onLoaded);
  void Display(const AdUnit& unit);
  void Raise(const AdUnit& unit, SdkAdEvent::Type type, SdkError error = {});

  /// Null when there is none.
  Banner* FindBanner(const std::string& adUnitId);
  void SetBannerWanted(const std::string& adUnitId, bool wanted);
  void UpdateBanner(const std::string& adUnitId);
  /// Ends with the banner.
  static Task<> RefreshBanner(Banner& banner, LocalMediationSdk* sdk, std::string adUnitId);

  ServiceContext context;
  std::shared_ptr<LocalConsent> consent;
  std::vector<std::function<void(const SdkConfiguration&)>> initializedListeners;
  std::map<SdkAdFormat, std::vector<std::function<void(const SdkAdEvent&)>>> adListeners;
  std::set<AdUnit> readyAds;
  std::map<std::string, Banner> banners;
  std::string userId;
  bool hasKey = false;
  bool verbose = false;
  bool initialized = false;
};

}  // namespace shelfwise
