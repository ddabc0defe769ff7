/*
 * Keeps the hub's events in one map under format and happening, with the overlay's signal beside
 * it.
 */
#include "ads/formats/core/vorel_ads_manager_callbacks.h"

#include <map>

#include "engine/run_local.h"

namespace shelfwise {
namespace {

const RunLocal<std::map<std::pair<AdFormat, AdHappening>, VorelAdsManagerCallbacks::Event>> events;
const RunLocal<Signal<bool>> onToggleLoading;

}  // namespace

VorelAdsManagerCallbacks::Event& VorelAdsManagerCallbacks::Of(AdFormat format, AdHappening happening) {
  // Makes the event on first use, by subscriber or raiser. Map nodes stay in place, so the
  // reference survives later insertions.
  return (*events)[{format, happening}];
}

Signal<bool>& VorelAdsManagerCallbacks::Common::OnToggleLoading() { return *onToggleLoading; }

}  // namespace shelfwise
