/// A remote-configuration service that serves assets/RemoteConfig.json, amended by the data folder's
/// remote-config.json.
#pragma once

#include <mutex>

#include "host/local/service_context.h"
#include "platform/remote_config.h"

namespace shelfwise {

/// A member that is not a string reads as its compact JSON text, and null takes the key away. Every fetch reads the
/// files anew. Its behaviour is "remoteConfig", and it needs the network.
class LocalRemoteConfig : public RemoteConfig {
 public:
  explicit LocalRemoteConfig(ServiceContext context) : context(std::move(context)) {}

  void SetDefaults(Values values) override;
  void Fetch(std::chrono::seconds cacheExpiration, Completion done) override;
  void Activate(Completion done) override;
  std::string GetValue(std::string_view key) const override;
  Values AllValues() const override;

 private:
  const ServiceContext context;
  mutable std::mutex mutex;
  Values defaults;
  Values fetched;
  Values active;
};

}  // namespace shelfwise
