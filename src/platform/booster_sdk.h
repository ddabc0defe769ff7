/// The advertising SDK from which the revenue booster gets its own interstitial and rewarded advertisements.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace shelfwise {

enum class BoosterAdFormat { Interstitial, Rewarded };

struct BoosterAdValue {
  /// Millionths of a US dollar.
  std::int64_t micros = 0;
  /// "Unknown", "Estimated", "PublisherProvided" or "Precise".
  std::string precision;
};

struct BoosterReward {
  std::string type;
  double amount = 0;
};

/// A show is `Failed`, or else `Opened`, `Impression`, `Paid`, any `Clicked`, perhaps `Reward`, and `Closed`.
struct BoosterAdEvent {
  enum class Type { Opened, Failed, Impression, Paid, Clicked, Reward, Closed };

  Type type = Type::Opened;
  BoosterAdValue value = {};  ///< Of `Paid`.
  BoosterReward reward = {};  ///< Of `Reward`.
  std::string error = {};     ///< Of `Failed`.
};

/// A loaded advertisement, good for one show. Letting go of it destroys it.
class BoosterAd {
 public:
  virtual ~BoosterAd() = default;
  virtual bool CanShowAd() const = 0;
  /// `listener` is called later and on any thread.
  virtual void Show(std::function<void(const BoosterAdEvent&)> listener) = 0;
};

struct BoosterLoadResult {
  /// Null when the load failed.
  std::shared_ptr<BoosterAd> ad;
  std::string error = {};
};

/// Call it on the main thread. Completions are called later and on any thread, or never.
class BoosterSdk {
 public:
  virtual ~BoosterSdk() = default;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual void Load(BoosterAdFormat format, const std::string& adUnitId,
                    std::function<void(const BoosterLoadResult&)> done) = 0;
};

}  // namespace shelfwise
