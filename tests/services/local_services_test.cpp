/*
 * Drives local host helpers directly: the settings that decide how a service behaves, a timer, and
 * an event file with a size limit. Settings and events pass through files in the fixture's data
 * folder, and the timer is observed by running frames and waiting.
 */
#include <nlohmann/json.hpp>

#include "host/local/event_file.h"
#include "host/local/service_behaviour.h"
#include "host/local/service_timer.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

using LocalServicesTest = EngineTest;
using testing::SizeIs;

TEST_F(LocalServicesTest, BehaviourComesFromTheFileAndRefusesWhatItDoesNotKnow) {
  data.Write("services.json", R"({"adLoad": {"outcome": "fail", "delay": 2}, "gdpr": true})");
  ServiceBehaviour behaviour(data.Path() / "services.json");
  EXPECT_FALSE(behaviour.Set("adload", ServiceOutcome::Ok));
  EXPECT_FALSE(behaviour.Set("adLoad", ServiceOutcome::Ok, -1));

  EXPECT_EQ(behaviour.Get("adLoad").outcome, ServiceOutcome::Fail);
  EXPECT_EQ(behaviour.Get("adLoad").delay, 2);
  EXPECT_EQ(behaviour.Get("adShow").outcome, ServiceOutcome::Ok);
  EXPECT_TRUE(behaviour.Gdpr());
}

TEST_F(LocalServicesTest, AMalformedBehaviourFileIsLoggedAndIgnoredWhole) {
  // Each ending completes the JSON begun below with one fault: an unknown outcome, a number for an
  // object, an unknown service, a string cut short. The valid members come first, so applying the
  // file piecemeal would show.
  for (const char* rest : {R"("adShow": {"outcome": "maybe"}})", R"("adShow": 3})", R"("other": {}})", R"("adSh)"}) {
    log.Clear();
    data.Write("services.json", std::string(R"({"gdpr": true, "adLoad": {"outcome": "fail"}, )") + rest);
    const ServiceBehaviour behaviour(data.Path() / "services.json");
    EXPECT_EQ(behaviour.Get("adLoad").outcome, ServiceOutcome::Ok) << rest;
    EXPECT_FALSE(behaviour.Gdpr());
    EXPECT_THAT(log.errors, SizeIs(1));
  }
}

TEST_F(LocalServicesTest, TheSteppedTimerGoesByDueTimeAndNeverWithinTheAskingFrame) {
  ServiceTimer timer(false);
  std::string order;
  // Asked for first but due last: 'd' needs a full second, so 0.9 leaves "abc" and a further 0.2
  // adds it. 'c' is asked for while 'a' runs and so misses that frame, though its delay is 0.
  timer.After(1, [&] { order += 'd'; });
  timer.After(0, [&] {
    order += 'a';
    timer.After(0, [&] { order += 'c'; });
  });
  timer.After(0, [&] { order += 'b'; });
  Frames();
  EXPECT_EQ(order, "ab");
  Wait(0.9);
  EXPECT_EQ(order, "abc");
  Wait(0.2);
  EXPECT_EQ(order, "abcd");
}

TEST_F(LocalServicesTest, AnEventFileRollsOverAcrossRunsAndSurvivesBadText) {
  constexpr std::size_t kMaxBytes = 100;
  for (int run = 0; run < 20; ++run) {
    // A new object for each run, so the size limit must hold for what earlier runs left behind.
    // The text ends in the first byte of an unfinished UTF-8 sequence.
    EventFile(data.Path() / "events.jsonl", kMaxBytes).Append("cut\xC3", {{"run", run}});
  }
  EXPECT_THAT(data.Read("events.jsonl"), testing::EndsWith("{\"run\":19}}\n"));
  EXPECT_LE(data.Read("events.jsonl").size(), kMaxBytes);
  EXPECT_THAT(data.Read("events.jsonl.1"), testing::HasSubstr("{\"run\":17}"));
}

}  // namespace
}  // namespace shelfwise
