/*
 * Creates the three facades at launch: analytics through its registered template, the other two as
 * children of the persistent scene's root. The builder functions put the shipped settings on each
 * component.
 */
#include "services/app_services.h"

#include <nlohmann/json.hpp>

#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "services/analytics/firebase_manager.h"
#include "services/attribution/apps_flyer_wrapper.h"
#include "services/remote_config/firebase_remote_config_helper.h"

namespace shelfwise {
namespace {

struct AttributionKeys {
  std::string devKey;
  std::string appID;

  static AttributionKeys FromJson(const Json& json, std::string_view /*name*/) {
    // A missing entry becomes an empty string, but one that is not a string makes `value` throw.
    return {json.value("devKey", ""), json.value("appID", "")};
  }
};

void BuildAnalytics(SceneObject& object) { object.Add<FirebaseManager>(); }

void BuildRemoteConfig(SceneObject& object) {
  object.Add<FirebaseRemoteConfigHelper>()._cacheConfig = FirebaseRemoteConfigHelper::CacheSetting::Yes;
}

void BuildAttribution(SceneObject& object) {
  auto& attribution = object.Add<AppsFlyerWrapper>();
  // Without the resource both keys keep their defaults, and the component is still added.
  if (const auto* keys = Resources::Load<AttributionKeys>("AttributionKeys")) {
    attribution.devKey = keys->devKey;
    attribution.appID = keys->appID;
  }
}

}  // namespace

void StartAppServices() {
  // Must come before Instance(), which looks the template up and otherwise only logs a warning and
  // returns null.
  Template::Register(FirebaseManager::kTemplatePath, BuildAnalytics);
  FirebaseManager::Instance();
  SceneObject& root = Scenes::Persistent().Root();
  root.BuildChild("FirebaseRemoteConfigHelper", BuildRemoteConfig);
  root.BuildChild("AppsFlyerWrapper", BuildAttribution);
}

}  // namespace shelfwise
