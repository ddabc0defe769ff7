#include "host/local/local_services.h"

#include "engine/player.h"
#include "engine/service.h"
#include "host/local/service_behaviour.h"
#include "host/local/service_context.h"
#include "host/local/service_timer.h"

namespace shelfwise {

void ProvideLocalServices(bool threaded) {
  const std::filesystem::path& dataFolder = Player::Current().Settings().dataFolder;
  const ServiceContext context{.dataFolder = dataFolder,
                               .behaviour = std::make_shared<ServiceBehaviour>(dataFolder / "services.json"),
                               .timer = std::make_shared<ServiceTimer>(threaded)};
  Provide<ServiceBehaviour>(context.behaviour);
}

}  // namespace shelfwise
