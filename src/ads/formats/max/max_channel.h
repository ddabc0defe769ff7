/// One format's line to the mediation SDK: its requests go out, and its events come back on the main thread.
#pragma once

#include <optional>

#include "ads/formats/core/vorel_ads_manager_callbacks.h"
#include "ads/formats/policy/ad_slot.h"
#include "platform/mediation_sdk.h"

namespace shelfwise {

class MaxChannel {
 public:
  using Listener = Callback<void(const SdkAdEvent&)>;

  MaxChannel(SdkAdFormat format, Listener listener) : format(format), listener(std::move(listener)) {}

  /// Registers with the SDK; later calls do nothing.
  void Listen();
  bool IsListening() const { return isInitialized; }

  // For the full-screen formats.

  void Load(const AdSlot& slot);
  void Show(const AdSlot& slot) const;
  bool IsReady(const AdSlot& slot) const;

  /// None for a received reward, which the hub does not announce as such.
  static std::optional<AdHappening> HappeningOf(const SdkAdEvent& event);
  /// Copies what the event tells into the record.
  static void Record(const SdkAdEvent& event, AdData& ad);

 private:
  SdkAdFormat format;
  Listener listener;
  bool isInitialized = false;
};

}  // namespace shelfwise
