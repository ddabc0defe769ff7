/*
 * Answers both token requests through the timer with text derived from the data folder's path. A
 * forced refresh changes nothing, as there is no stored token to renew.
 */
#include "host/local/local_tokens.h"

#include <fmt/format.h>

#include "host/local/service_timer.h"

namespace shelfwise {

void LocalTokens::GetToken(bool /*forceRefresh*/, std::function<void(std::optional<std::string>)> done) {
  context.timer->After(0, [this, done = std::move(done)] { done(Token("installation")); });
}

void LocalTokens::OnTokenReceived(std::function<void(const std::string&)> listener) {
  context.timer->After(0, [this, listener = std::move(listener)] { listener(Token("push")); });
}

std::string LocalTokens::Token(std::string_view kind) const {
  // The hash is padded to 16 hex digits: 0x2a gives "local-push-000000000000002a".
  return fmt::format("local-{}-{:016x}", kind, std::filesystem::hash_value(context.dataFolder));
}

}  // namespace shelfwise
