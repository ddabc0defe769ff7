/*
 * Puts yes-or-no questions to the consent plug-in and keeps a failed call apart from a "no".
 */
#include "ads/consent/consent_checker.h"

#include "engine/log.h"
#include "engine/service.h"
#include "platform/consent_plugin.h"

namespace shelfwise {
namespace {

std::optional<bool> Ask(bool (ConsentPlugin::*question)() const) {
  std::optional<bool> answer;
  // The answer is assigned only if the call returns, so a failure leaves it empty.
  Guarded([&] { answer = (Service<ConsentPlugin>().*question)(); });
  return answer;
}

}  // namespace

std::optional<bool> ConsentChecker::GetCanShowAds() { return Ask(&ConsentPlugin::CanShowAds); }
std::optional<bool> ConsentChecker::IsGdpr() { return Ask(&ConsentPlugin::IsGdpr); }

}  // namespace shelfwise
