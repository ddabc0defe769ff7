/*
 * Runs the fetch as a chain: `Awake` waits for the analytics service, and `OnAnalyticsReady`
 * starts `Initialize`, which gets the token and then awaits `Fetch`. The outcome lands in a state
 * shared by the static operations, and the report functions pass it to the waiters. `Read`
 * consults that outcome to choose between the fetched value, the cached one and none, and the
 * typed getters replace none by the caller's default. The cache is just another waiter, queued
 * before the fetch starts.
 */
#include "services/remote_config/firebase_remote_config_helper.h"

#include <optional>
#include <vector>

#include "engine/device.h"
#include "engine/player.h"
#include "engine/scene.h"
#include "engine/service.h"
#include "platform/installations.h"
#include "platform/remote_config.h"
#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_parameter.h"
#include "services/remote_config/cache_remote_config.h"
#include "services/remote_config/config_text.h"
#include "services/service_reply.h"
#include "services/sole_instance.h"

namespace shelfwise {
namespace {

constexpr std::chrono::hours kCacheExpiration{12};
/// The service's code for a plain failure, such as no network: too common for a crash report.
constexpr int kFetchFailedCode = 1;

struct State {
  Ref<FirebaseRemoteConfigHelper> instance;
  // Empty while the outcome is unknown, which differs from false: only an empty one makes new
  // callers wait.
  std::optional<bool> initSuccess;
  /// Not a `Signal`, which would hide a waiter's exception from the fetch.
  std::vector<Callback<void(bool)>> onFetchComplete;
};
const RunLocal<State> state;

void ReportFetchFailure() {
  Log::Info("Fetch async failed. Either because Firebase fetch failed or an exception was thrown in callbacks");
  // After a success this stays true, so a waiter that threw does not take the fetched values from
  // the getters.
  if (!state->initSuccess.has_value()) state->initSuccess = false;
  for (const auto& waiter : state->onFetchComplete) Guarded([&] { waiter(false); });
}

/// A waiter's exception does not keep the others from hearing, but makes the fetch report a failure as well.
void ReportFetchSuccess() {
  Log::Info("Fetch async done");
  // Set before the waiters run: a getter called by one then reads fetched values, and a
  // `CheckAndHandleFetchConfig` is answered at once and does not grow the list during the loop.
  state->initSuccess = true;
  bool waiterFailed = false;
  for (const auto& waiter : state->onFetchComplete) {
    try {
      waiter(true);
    } catch (const std::exception& error) {
      Log::Warning("{}", error.what());
      FirebaseManager::LogException(error, false);
      waiterFailed = true;
    }
  }
  // Each waiter is then called a second time, with false, also those that took the success well.
  if (waiterFailed) ReportFetchFailure();
}

void ReportServiceError(const RemoteConfigError& error) {
  const std::string text = fmt::format("Firebase Error: code {}, {}", error.code, error.what());
  Log::Warning("{}", error.what());
  Log::Warning("{}", text);
  if (error.code == kFetchFailedCode) {
    FirebaseManager::LogEvent("FirebaseRCH_Fetch_ErrorCode_1", TrackingParameter::message, error.what());
  } else {
    FirebaseManager::LogCrashlytics(text);
    FirebaseManager::LogException(error, false);
  }
  ReportFetchFailure();
}

void LogUnreadableValue(std::string_view key, std::string_view reason = {}) {
  Log::Error("Cant Get Remote Config Value For Key: {} Return Default Value{}{}", key, reason.empty() ? "" : ". ",
             reason);
}

/// The fetched value read by `parse`, else the cached one read by `convert`. None means the caller's default.
template <class T, class Convert>
std::optional<T> Read(std::string_view key, std::optional<T> (*parse)(std::string_view), Convert convert) {
  using Helper = FirebaseRemoteConfigHelper;
  if (Helper::HasInitialized(true)) {
    const std::string text = Service<RemoteConfig>().GetValue(key);
    // Empty text counts as a missing key and gives 0, false or an empty string without a parse;
    // unreadable text gives none and does not fall back to the cache.
    const std::optional<T> value = text.empty() ? T() : parse(text);
    if (!value) LogUnreadableValue(key);
    return value;
  }

  if (Helper::Instance()._cacheConfig != Helper::CacheSetting::Yes) return std::nullopt;
  try {
    // Only `std::invalid_argument`, which a failed conversion throws, is caught; a key that is not
    // cached falls through to none without a log.
    if (const CacheConfigValue* cached = CacheRemoteConfig::GetConfig(key)) return std::invoke(convert, *cached);
  } catch (const std::invalid_argument& error) {
    LogUnreadableValue(key, error.what());
  }
  return std::nullopt;
}

std::optional<std::string> AsText(std::string_view text) { return std::string(text); }

}  // namespace

FirebaseRemoteConfigHelper& FirebaseRemoteConfigHelper::Instance() {
  if (state->instance) return *state->instance;
  Log::Warning("No FirebaseRemoteConfigHelper instance found, new instance will be created.");
  return Scenes::Persistent().Root().AddChild("FirebaseRemoteConfigHelper Temp").Add<FirebaseRemoteConfigHelper>();
}

void FirebaseRemoteConfigHelper::Awake() {
  // A second helper stops here, so it neither subscribes nor starts a fetch of its own.
  if (!ClaimSoleInstance(state->instance, *this)) return;
  FirebaseManager::CheckWaitForReady({this, &FirebaseRemoteConfigHelper::OnAnalyticsReady});
}

void FirebaseRemoteConfigHelper::OnAnalyticsReady(bool ready) {
  FirebaseManager::HandleOnReady().Unsubscribe(this);  // A repeated dependency check must not fetch again.
  if (ready) {
    Initialize();
  } else {
    // Records the outcome without calling the queued waiters; those who ask from now on get false
    // at once.
    state->initSuccess = false;
  }
}

Task<> FirebaseRemoteConfigHelper::Initialize() {
  const ServiceReply<std::optional<std::string>> token;
  Service<Installations>().GetToken(false, token.Receiver());
  co_await token.Arrival();
  firebaseInstanceId = token.Value().value_or("");
  if (Player::IsDevelopmentBuild() && showFirebaseInstanceId) Service<Device>().SetClipboard(firebaseInstanceId);

  Service<RemoteConfig>().SetDefaults({});
  // Must precede `Fetch`, whose report calls just the waiters in the list by then.
  if (_cacheConfig == CacheSetting::Yes) state->onFetchComplete.emplace_back(this, &CacheRemoteConfig::OnFetchComplete);
  co_await Fetch();
}

Task<> FirebaseRemoteConfigHelper::Fetch() {
  Log::Info("Fetching data...");
  // Zero in development builds makes each fetch ask the service, where other builds may reuse
  // values up to 12 hours old.
  const std::chrono::seconds expiration = Player::IsDevelopmentBuild() ? std::chrono::hours(0) : kCacheExpiration;
  const ServiceReply<std::optional<RemoteConfigError>> fetchError;
  Service<RemoteConfig>().Fetch(expiration, fetchError.Receiver());
  co_await fetchError.Arrival();
  if (fetchError.Value()) co_return ReportServiceError(*fetchError.Value());

  const ServiceReply<std::optional<RemoteConfigError>> activationError;
  Service<RemoteConfig>().Activate(activationError.Receiver());
  co_await activationError.Arrival();
  // Without active values every key would read as 0, and the cache would be emptied.
  if (activationError.Value()) co_return ReportServiceError(*activationError.Value());
  ReportFetchSuccess();
}

int FirebaseRemoteConfigHelper::GetInt(std::string_view key, int defaultValue) {
  // Text such as "1.5" is not rounded: it is logged and gives the default.
  return static_cast<int>(Read(key, ParseConfigInteger, &CacheConfigValue::LongValue).value_or(defaultValue));
}

float FirebaseRemoteConfigHelper::GetFloat(std::string_view key, float defaultValue) {
  return static_cast<float>(Read(key, ParseConfigNumber, &CacheConfigValue::DoubleValue).value_or(defaultValue));
}

bool FirebaseRemoteConfigHelper::GetBool(std::string_view key, bool defaultValue) {
  return Read(key, ParseConfigSwitch, &CacheConfigValue::BooleanValue).value_or(defaultValue);
}

std::string FirebaseRemoteConfigHelper::GetString(std::string_view key, std::string_view defaultValue) {
  return Read(key, AsText, &CacheConfigValue::StringValue).value_or(std::string(defaultValue));
}

void FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig(Callback<void(bool)> callback) {
  // A known outcome is answered within this call, so the callback can run before the caller
  // continues.
  if (state->initSuccess.has_value()) return callback(HasInitialized(true));
  state->onFetchComplete.push_back(std::move(callback));
}

bool FirebaseRemoteConfigHelper::HasInitialized(bool logError) {
  const bool initialized = state->initSuccess.value_or(false);
  if (!initialized && logError) Log::Info("Firebase Remote has not initialized successfully.");
  return initialized;
}

const std::string& FirebaseRemoteConfigHelper::GetFirebaseInstallationId() const {
  // Only logs when the fetch has not succeeded; the id is returned either way, and may be set
  // before the fetch ends.
  HasInitialized(true);
  return firebaseInstanceId;
}

}  // namespace shelfwise
