/// An adapter's record of one advertisement: how far it has come, and who waits for it.
#pragma once

#include <utility>

#include "ads/mediation/i_ads_network_helper.h"

namespace shelfwise {

enum class AdObjectState { None, Loading, Ready, Showing, Shown, Closed, LoadFailed, ShowFailed };

struct AdObject {
  AdObjectState state = AdObjectState::None;
  AdPlacement::Type adPlacementType;

  /// Handed to the SDK for showing, and not yet closed.
  bool IsOnScreen() const { return state == AdObjectState::Showing || state == AdObjectState::Shown; }
};

struct BannerAdObject : AdObject {
  InterstitialDelegate onAdLoaded;
};

/// Each of the two callers is answered once, whatever else the SDK reports.
template <class LoadAnswer, class CloseAnswer>
struct FullScreenAdObject : AdObject {
  Callback<void(LoadAnswer)> onAdLoaded;
  Callback<void(CloseAnswer)> onAdClosed;

  bool CanShow() const { return state == AdObjectState::Ready; }

  /// A late answer to an earlier load leaves an advertisement that is on the screen alone.
  void EndLoad(AdObjectState outcome, LoadAnswer answer) {
    if (IsOnScreen()) return;
    state = outcome;
    std::exchange(onAdLoaded, nullptr)(answer);
  }

  void EndShow(AdObjectState outcome, CloseAnswer answer) {
    state = outcome;
    std::exchange(onAdClosed, nullptr)(answer);
  }
};

using InterstitialAdObject = FullScreenAdObject<bool, bool>;
using RewardAdObject = FullScreenAdObject<const RewardResult&, const RewardResult&>;
using AppOpenAdObject = FullScreenAdObject<const RewardResult&, bool>;

}  // namespace shelfwise
