/*
 * Builds the local services and registers each under the interface that the game asks for. Copies
 * of one context share the same behaviour and timer, so a change of behaviour reaches every
 * service that holds a context. Crash reports, the social SDK and haptics get none, so
 * services.json cannot delay or fail them. The current player must exist first, since its settings
 * give the data folder.
 */
#include "host/local/local_services.h"

#include "engine/player.h"
#include "engine/service.h"
#include "host/local/ads/local_booster_sdk.h"
#include "host/local/ads/local_consent.h"
#include "host/local/ads/local_mediation_sdk.h"
#include "host/local/local_analytics.h"
#include "host/local/local_attribution.h"
#include "host/local/local_crash_reports.h"
#include "host/local/local_haptics.h"
#include "host/local/local_remote_config.h"
#include "host/local/local_saved_games.h"
#include "host/local/local_social_sdk.h"
#include "host/local/local_tokens.h"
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

  Provide<Analytics>(std::make_shared<LocalAnalytics>(context));
  Provide<CrashReports>(std::make_shared<LocalCrashReports>(dataFolder));
  Provide<RemoteConfig>(std::make_shared<LocalRemoteConfig>(context));
  Provide<Attribution>(std::make_shared<LocalAttribution>(context));
  Provide<SavedGames>(std::make_shared<LocalSavedGames>(context));
  Provide<SocialSdk>(std::make_shared<LocalSocialSdk>());

  // One object answers for both interfaces.
  const auto tokens = std::make_shared<LocalTokens>(context);
  Provide<Installations>(tokens);
  Provide<PushMessaging>(tokens);

  // The mediation SDK gets the same consent object that the game uses, so both work from one
  // state.
  const auto consent = std::make_shared<LocalConsent>(context);
  Provide<ConsentPlugin>(consent);
  Provide<MediationSdk>(std::make_shared<LocalMediationSdk>(context, consent));
  Provide<BoosterSdk>(std::make_shared<LocalBoosterSdk>(context));

  // Shared, so that `Recent()` lists plain vibrations and haptics together in the order played.
  const auto haptics = std::make_shared<LocalHaptics>();
  Provide<Vibrator>(haptics);
  Provide<Haptics>(haptics);
}

}  // namespace shelfwise
