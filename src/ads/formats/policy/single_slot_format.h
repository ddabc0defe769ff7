/// What the interstitial and the app-open format have in common: one advertisement, kept loaded.
#pragma once

#include <string>

#include "ads/formats/core/vorel_ads_manager_callbacks.h"
#include "ads/formats/policy/ad_slot.h"
#include "engine/component.h"

namespace shelfwise {

class SingleSlotFormat : public Component {
 protected:
  explicit SingleSlotFormat(AdFormat format) : slot(format) {}

  /// Files a load request under the placement and chooses its ad unit. False when the slot is already on its way, on
  /// screen, or holds an advertisement that can still be shown.
  bool AcceptLoadRequest(const std::string& placementID);
  /// Loads from the network, or fails at once when the device is offline.
  void StartLoad();
  /// The first step of every network load, retries included.
  void BeginNetworkLoad();
  /// The first step of a network show. One that the network never answers ends as a display failure.
  void BeginNetworkShow();

  /// False for the end of a load that the slot has moved on from.
  bool Concerns(const std::string& adUnitId, AdHappening happening) const;
  /// Announces what has happened to the slot's advertisement, then acts on it.
  void Report(AdHappening happening);

  virtual bool IsReady() const = 0;
  virtual void Load() = 0;
  virtual void Handle(AdHappening happening) = 0;

  AdSlot slot;

 private:
  std::string ChooseAdUnit(const std::string& placementID) const;
  void OnLoadTimeout();
  void OnDisplayTimeout();

  TaskHandle displayTimeout;
};

}  // namespace shelfwise
