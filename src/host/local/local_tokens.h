/// The installations and push-messaging services, whose tokens are made up from the data folder's path.
#pragma once

#include "host/local/service_context.h"
#include "platform/installations.h"
#include "platform/push_messaging.h"

namespace shelfwise {

/// The tokens are the same in every run on one data folder, and open nothing.
class LocalTokens : public Installations, public PushMessaging {
 public:
  explicit LocalTokens(ServiceContext context) : context(std::move(context)) {}

  void GetToken(bool forceRefresh, std::function<void(std::optional<std::string>)> done) override;
  void OnTokenReceived(std::function<void(const std::string&)> listener) override;

 private:
  std::string Token(std::string_view kind) const;

  const ServiceContext context;
};

}  // namespace shelfwise
