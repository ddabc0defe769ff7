/*
 * Connects the full-screen formats' base classes to their SDK channels. Each load or show runs the
 * base class's step first and then sends the request for the slot. Each event takes the way back:
 * it is translated, matched to a slot, recorded there and only then reported, so that the report
 * finds the slot's data up to date.
 */
#include "ads/formats/max/max_formats.h"

namespace shelfwise {

void MaxInterstitial::LoadNetworkInterstitial() {
  AbstractInterstitial::LoadNetworkInterstitial();
  channel.Load(slot);
}

void MaxInterstitial::ShowNetworkInterstitial() {
  AbstractInterstitial::ShowNetworkInterstitial();
  channel.Show(slot);
}

void MaxInterstitial::OnSdkEvent(const SdkAdEvent& event) {
  const auto happening = MaxChannel::HappeningOf(event);
  // The order of the tests matters, since `*happening` may be read only when there is one.
  if (!happening || !Concerns(event.info.adUnitIdentifier, *happening)) return;
  MaxChannel::Record(event, slot.adData);
  Report(*happening);
}

void MaxOpenAd::LoadNetworkOpenAd() {
  AbstractOpenAd::LoadNetworkOpenAd();
  channel.Load(slot);
}

void MaxOpenAd::ShowNetworkOpenAd() {
  AbstractOpenAd::ShowNetworkOpenAd();
  channel.Show(slot);
}

void MaxOpenAd::OnSdkEvent(const SdkAdEvent& event) {
  const auto happening = MaxChannel::HappeningOf(event);
  if (!happening || !Concerns(event.info.adUnitIdentifier, *happening)) return;
  if (happening == AdHappening::LoadFailed) Log::Info("OPEN LOAD FAIL");
  MaxChannel::Record(event, slot.adData);
  Report(*happening);
}

void MaxRewarded::LoadNetworkAd(AdSlot& slot) {
  AbstractRewarded::LoadNetworkAd(slot);
  channel.Load(slot);
}

void MaxRewarded::ShowNetworkAd(AdSlot& slot) {
  AbstractRewarded::ShowNetworkAd(slot);
  channel.Show(slot);
}

void MaxRewarded::OnSdkEvent(const SdkAdEvent& event) {
  // Has to come before the translation, which yields nothing for a reward, so that the event would
  // be dropped below.
  if (event.type == SdkAdEvent::Type::ReceivedReward) return OnRewardReceived();
  const auto happening = MaxChannel::HappeningOf(event);
  // There can be several slots, so the one meant is looked up by its ad unit and by what happened
  // to it. Null means that no slot matches, and the event is ignored.
  AdSlot* slot = happening ? GetRewardedAdDataBasedOnID(event.info.adUnitIdentifier, *happening) : nullptr;
  if (!slot) return;
  MaxChannel::Record(event, slot->adData);
  Report(*slot, *happening);
}

}  // namespace shelfwise
