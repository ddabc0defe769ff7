/*
 * Turns a service's configured behaviour into a delayed call with success or failure.
 */
#include "host/local/service_context.h"

#include "engine/player.h"
#include "host/local/service_behaviour.h"
#include "host/local/service_timer.h"

namespace shelfwise {

void ServiceContext::Answer(std::string_view service, std::function<void(bool)> answer) const {
  // Read when the request is made, so a later change does not touch answers already pending.
  const auto [outcome, delay] = behaviour->Get(service);
  if (outcome == ServiceOutcome::Silent) return;
  const bool ok = outcome == ServiceOutcome::Ok;
  timer->After(delay, [ok, answer = std::move(answer)] { answer(ok); });
}

void ServiceContext::AnswerOnline(std::string_view service, std::function<void(bool)> answer) const {
  // The network is checked when the answer falls due, so losing it during the delay fails the
  // request.
  Answer(service, [answer = std::move(answer)](bool ok) { answer(ok && Player::Current().NetworkReachable()); });
}

}  // namespace shelfwise
