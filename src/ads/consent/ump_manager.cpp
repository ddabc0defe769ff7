/*
 * Hands each static consent call to the client owned by a single component, which is made on first
 * use. A request goes through Instance(), so Awake has set the client before the call reaches it.
 * The form events live outside the component, and asking for them does not create it.
 */
#include "ads/consent/ump_manager.h"

#include "ads/consent/max_ump_client.h"
#include "engine/run_local.h"
#include "engine/scene.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

const RunLocal<Ref<UMPManager>> instance;
const RunLocal<UMPManager::FormEvents> events;

}  // namespace

UMPManager& UMPManager::Instance() {
  // The next line relies on Awake having filled the reference by the time Add returns.
  if (!*instance) Scenes::Persistent().Root().AddChild("UMPManager temp").Add<UMPManager>();
  return **instance;
}

UMPManager::FormEvents& UMPManager::Events() { return *events; }

void UMPManager::Awake() {
  // A component that loses the claim gets no client, and no call reaches it, because calls go
  // through the claimed reference.
  if (ClaimSoleInstance(*instance, *this)) _client = std::make_unique<MaxUmpClient>();
}

ConsentRequirement UMPManager::GetConsentRequirement() { return Instance()._client->GetConsentRequirement(); }
bool UMPManager::RequiredToShowForm() { return GetConsentRequirement().RequiredToShowForm(); }

void UMPManager::InitConsentRequest(ConsentCallback callback) {
  Instance()._client->InitConsentRequest(std::move(callback));
}

void UMPManager::LoadConsentForm(ConsentCallback callback) { Instance()._client->LoadConsentForm(std::move(callback)); }

void UMPManager::ShowConsentForm(ConsentCallback callback) { Instance()._client->ShowConsentForm(std::move(callback)); }

void UMPManager::LoadAndShowConsentFormIfRequired(ConsentCallback callback) {
  Instance()._client->LoadAndShowConsentFormIfRequired(std::move(callback));
}

}  // namespace shelfwise
