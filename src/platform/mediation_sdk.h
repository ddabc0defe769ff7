/// The ad mediation SDK: banner and full-screen advertisements, its consent form and its debugger.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/math.h"

namespace shelfwise {

enum class SdkAdFormat { Banner, Interstitial, Rewarded, AppOpen };

enum class SdkBannerPosition {
  TopLeft,
  TopCenter,
  TopRight,
  Centered,
  CenterLeft,
  CenterRight,
  BottomLeft,
  BottomCenter,
  BottomRight,
};

struct SdkAdInfo {
  std::string adUnitIdentifier;
  std::string networkName;
  /// "BANNER", "INTER", "REWARDED" or "APPOPEN".
  std::string adFormat;
  /// In US dollars; negative when the SDK could not work it out.
  double revenue = 0;
  std::string revenuePrecision;
};

struct SdkError {
  std::string code;
  std::string message;
};

/// A load ends in `Loaded` or `LoadFailed`, or never. A full-screen show is `DisplayFailed`, or else `Displayed`,
/// `RevenuePaid`, any `Clicked`, perhaps `ReceivedReward`, and `Hidden`. A banner repeats `Loaded` at each refresh.
struct SdkAdEvent {
  enum class Type {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    ReceivedReward,
    Hidden,
    Expanded,
    Collapsed,
  };

  Type type = Type::Loaded;
  /// `adUnitIdentifier` is filled for failures too.
  SdkAdInfo info;
  /// Of the two failures.
  SdkError error = {};
};

enum class ConsentGeography { Unknown, Gdpr, Other };

inline const char* ToString(ConsentGeography geography) {
  if (geography == ConsentGeography::Unknown) return "Unknown";
  return geography == ConsentGeography::Gdpr ? "Gdpr" : "Other";
}

struct SdkConfiguration {
  ConsentGeography consentGeography = ConsentGeography::Unknown;
};

/// Call it on the main thread. Listeners and completions are called later and ON ANY THREAD; listeners stay for the
/// run.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  /// Hears of an initialisation that ends after this call.
  virtual void AddInitializedListener(std::function<void(const SdkConfiguration&)> listener) = 0;
  /// Shows the consent form first to a new user who must be asked. One that fails is never reported. Calling it again
  /// reports again.
  virtual void InitializeSdk() = 0;
  /// Its geography is unknown until the SDK is initialised.
  virtual SdkConfiguration GetSdkConfiguration() const = 0;

  virtual void AddAdListener(SdkAdFormat format, std::function<void(const SdkAdEvent&)> listener) = 0;

  // The three full-screen formats. An ad unit holds one loaded advertisement, which a show uses up.

  virtual void LoadAd(SdkAdFormat format, const std::string& adUnitId) = 0;
  /// True from just before `Loaded` is raised.
  virtual bool IsAdReady(SdkAdFormat format, const std::string& adUnitId) const = 0;
  virtual void ShowAd(SdkAdFormat format, const std::string& adUnitId) = 0;

  // Banners.

  /// Makes a hidden banner and loads it.
  virtual void CreateBanner(const std::string& adUnitId, SdkBannerPosition position) = 0;
  virtual void LoadBanner(const std::string& adUnitId) = 0;
  /// It appears as soon as it has loaded.
  virtual void ShowBanner(const std::string& adUnitId) = 0;
  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) = 0;
  /// On at first.
  virtual void SetBannerAutoRefresh(const std::string& adUnitId, bool on) = 0;
  /// Width and height; divided by `GetScreenDensity` they are pixels. Zero when there is no such banner.
  virtual Vec2 GetBannerLayoutSize(const std::string& adUnitId) const = 0;
  virtual float GetScreenDensity() const = 0;

  /// Lets a user who has already chosen choose again. `done` gets the error, if any.
  virtual void ShowConsentFormForExistingUser(std::function<void(std::optional<SdkError>)> done) = 0;
  virtual void ShowMediationDebugger() = 0;
};

}  // namespace shelfwise
