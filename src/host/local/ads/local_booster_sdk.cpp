/*
 * Stands in for an advertising network by showing a test card. Load hands out an advertisement if
 * the service answers well; its Show asks a second service, moves to the main thread and puts up
 * the card through Display. Events take the opposite way: the card's callbacks go through `raise`,
 * which posts them to the timer, so the listener is not called from within Show.
 */
#include "host/local/ads/local_booster_sdk.h"

#include <utility>

#include "engine/main_thread_dispatcher.h"
#include "host/local/ads/test_ad_card.h"
#include "host/local/service_behaviour.h"
#include "host/local/service_timer.h"

namespace shelfwise {
namespace {

using Type = BoosterAdEvent::Type;
using Listener = std::function<void(const BoosterAdEvent&)>;

constexpr auto kCaption = "Booster test network";
// Both pay better than the local mediation SDK.
constexpr std::int64_t kInterstitialMicros = 28'000;
constexpr std::int64_t kRewardedMicros = 50'000;

/// On the main thread.
void Display(BoosterAdFormat format, const Listener& raise) {
  const bool rewarded = format == BoosterAdFormat::Rewarded;
  // Each card callback holds its own copy of `raise`, because clicks, rewards and closing arrive
  // after Display has returned.
  const auto raiser = [&raise](BoosterAdEvent event) { return Callback<>(kNoOwner, [raise, event] { raise(event); }); };
  const bool shown = TestAdCard::Show({.format = rewarded ? SdkAdFormat::Rewarded : SdkAdFormat::Interstitial,
                                       .caption = kCaption,
                                       .onClicked = raiser({Type::Clicked}),
                                       .onRewardEarned = raiser({.type = Type::Reward, .reward = {"reward", 1}}),
                                       .onClosed = raiser({Type::Closed})});
  // A refused card reports Failed alone, with no Opened or Closed around it.
  if (!shown) return raise({.type = Type::Failed, .error = "Another advertisement is showing"});
  raise({Type::Opened});
  raise({Type::Impression});
  raise({.type = Type::Paid, .value = {rewarded ? kRewardedMicros : kInterstitialMicros, "Estimated"}});
}

class LocalBoosterAd : public BoosterAd {
 public:
  LocalBoosterAd(ServiceContext context, BoosterAdFormat format) : context(std::move(context)), format(format) {}

  bool CanShowAd() const override { return !used; }

  void Show(Listener listener) override {
    // Captures the timer and listener rather than the advertisement, so events can still be
    // delivered after it is released.
    const Listener raise = [timer = context.timer, listener](const BoosterAdEvent& event) {
      timer->After(0, [listener, event] { listener(event); });
    };
    // An advertisement is spent by its first Show, even if that one fails, and CanShowAd is false
    // from then on.
    if (std::exchange(used, true)) return raise({.type = Type::Failed, .error = "It has been shown already"});
    const auto onAnswer = [format = format, raise](bool ok) {
      if (ok) return Display(format, raise);
      raise({.type = Type::Failed, .error = "The advertisement could not be shown"});
    };
    context.Answer("boosterShow", OnMainThread<bool>({kNoOwner, onAnswer}));
  }

 private:
  ServiceContext context;
  BoosterAdFormat format;
  bool used = false;
};

}  // namespace

void LocalBoosterSdk::Initialize(std::function<void()> done) {
  context.timer->After(ServiceBehaviour::kDefaultDelay, std::move(done));
}

void LocalBoosterSdk::Load(BoosterAdFormat format, const std::string& /*adUnitId*/,
                           std::function<void(const BoosterLoadResult&)> done) {
  // The answer reaches `context` through `this`, so the SDK must outlive any pending load.
  context.AnswerOnline("boosterLoad", [this, format, done = std::move(done)](bool ok) {
    if (!ok) return done({.ad = nullptr, .error = "No advertisement is available"});
    done({.ad = std::make_shared<LocalBoosterAd>(context, format)});
  });
}

}  // namespace shelfwise
