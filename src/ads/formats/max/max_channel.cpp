/*
 * Carries one format's requests to the mediation SDK and translates the SDK's events for the
 * format classes. Requests name the ad unit held in the slot, and the first load also registers
 * the listener. A format that receives an event asks for its `AdHappening` first, then has the
 * details recorded in its `AdData`.
 */
#include "ads/formats/max/max_channel.h"

#include <utility>

#include "ads/formats/core/thread_dispatcher.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

// Revenue arrives in whole units and is stored in millionths: 0.004 becomes 4000.
void RecordRevenue(const SdkAdInfo& info, AdData& ad) {
  ad.PrecisionType = info.revenuePrecision;
  ad.RevenueMicros = info.revenue * kMicrosPerUnit;
  ad.AdSourceID = info.adUnitIdentifier;
  ad.AdSourceName = info.networkName;
}

}  // namespace

void MaxChannel::Listen() {
  // A second registration would deliver every event twice.
  if (std::exchange(isInitialized, true)) return;
  Service<MediationSdk>().AddAdListener(format, ThreadDispatcher::Relay(listener));
}

void MaxChannel::Load(const AdSlot& slot) {
  Listen();
  Service<MediationSdk>().LoadAd(format, slot.adData.AdID);
}

void MaxChannel::Show(const AdSlot& slot) const { Service<MediationSdk>().ShowAd(format, slot.adData.AdID); }

bool MaxChannel::IsReady(const AdSlot& slot) const {
  // A slot that is no longer fresh counts as not ready, whatever the SDK still holds for its ad
  // unit.
  return slot.IsFresh() && Service<MediationSdk>().IsAdReady(format, slot.adData.AdID);
}

std::optional<AdHappening> MaxChannel::HappeningOf(const SdkAdEvent& event) {
  using Type = SdkAdEvent::Type;
  switch (event.type) {
    case Type::Loaded:
      return AdHappening::Loaded;
    case Type::LoadFailed:
      return AdHappening::LoadFailed;
    case Type::Displayed:
    // Expanding counts as being displayed, and collapsing further down as being closed.
    case Type::Expanded:
      return AdHappening::Displayed;
    case Type::DisplayFailed:
      return AdHappening::DisplayFailed;
    case Type::Clicked:
      return AdHappening::Clicked;
    case Type::RevenuePaid:
      return AdHappening::Paid;
    case Type::Hidden:
    case Type::Collapsed:
      return AdHappening::Closed;
    default:
      return std::nullopt;
  }
}

void MaxChannel::Record(const SdkAdEvent& event, AdData& ad) {
  using Type = SdkAdEvent::Type;
  // Other events leave the last error in place.
  if (event.type == Type::LoadFailed || event.type == Type::DisplayFailed) ad.ErrorReason = event.error.message;
  if (event.type == Type::RevenuePaid) {
    RecordRevenue(event.info, ad);
    ad.RevenueSource = AdData::kMediationSource;
  }
  // A banner's worth is first known when it pays.
  const Type firstQuote = ad.AdFormat == AdFormat::Banner ? Type::RevenuePaid : Type::Loaded;
  // For a full-screen format the first figure is the quote at loading, and a later payment changes
  // only `RevenueMicros`. Quoted at 0.004 and paid at 0.005, it ends with 4000 in
  // `RevenueInitMicros` and 5000 in `RevenueMicros`. A banner sets both anew at each payment.
  if (event.type == firstQuote) {
    RecordRevenue(event.info, ad);
    ad.RevenueInitMicros = ad.RevenueMicros;
  }
}

}  // namespace shelfwise
