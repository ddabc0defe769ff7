/*
 * Runs the app's services with answers from another thread, and checks that a fetched
 * configuration arrives on the main thread and that a run can end during its start-up. Both tests
 * launch through one helper, which replaces the whole player and sets the service delays before
 * the services start.
 */
#include <thread>

#include "engine/service.h"
#include "host/local/local_attribution.h"
#include "host/local/local_services.h"
#include "host/local/service_behaviour.h"
#include "services/app_services.h"
#include "services/remote_config/firebase_remote_config_helper.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

using Remote = FirebaseRemoteConfigHelper;

class ServiceThreadsTest : public EngineTest {
 protected:
  void Launch(double delay) {
    Restart(true);
    ProvideLocalServices(true);
    for (const char* name : {"analytics", "remoteConfig"})
      Service<ServiceBehaviour>().Set(name, ServiceOutcome::Ok, delay);
    StartAppServices();
  }
  void Frame() {
    Frames();
    std::this_thread::yield();
  }
};

TEST_F(ServiceThreadsTest, AnswersFromTheServicesThreadReachTheGameOnTheMainThread) {
  // Written before the launch, so the fetch can find it. The 7 differs from the default of 0 that
  // is asked with below.
  data.Write("remote-config.json", R"({"k": 7})");
  Launch(0);
  std::optional<bool> heardOnMainThread;
  Remote::CheckAndHandleFetchConfig({kNoOwner, [&](bool) { heardOnMainThread = player->OnMainThread(); }});

  // Measured in system time, because the answer depends on a real thread and not on the number of
  // frames.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!heardOnMainThread && std::chrono::steady_clock::now() < giveUp) Frame();

  // An answer that never came leaves the value empty, which fails here too.
  EXPECT_EQ(heardOnMainThread, true);
  EXPECT_EQ(Remote::GetInt("k", 0), 7);
  EXPECT_NE(dynamic_cast<LocalAttribution&>(Service<Attribution>()).UninstallToken(), "");
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

// The sanitizers judge this one, and a quit that waited for a slow answer would never end.
TEST_F(ServiceThreadsTest, ARunMayQuitAtAnyMomentOfItsStartUp) {
  for (int frames = 0; frames < 40; ++frames) {
    // Launches 0, 4, 8 and so on get a delay that never runs out. Each launch ends the one before,
    // so a run quits after 0, 1, 2 and up to 39 frames.
    Launch(frames % 4 == 0 ? 1e300 : 0);
    for (int i = 0; i < frames; ++i) Frame();
  }
  // No further launch ends the last run, so it is ended here, before the log is checked.
  player.reset();
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace shelfwise
