/*
 * Checks which revenue reports, events and push tokens AppsFlyerWrapper hands to the local
 * attribution service. Attribution starts shortly after launch, so tests wait half a second unless
 * they want the time before it. Results are read from attribution.jsonl or from the service object
 * itself.
 */
#include "engine/service.h"
#include "host/local/local_attribution.h"
#include "services/attribution/apps_flyer_wrapper.h"
#include "tests/support/game_test.h"

namespace shelfwise {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class AttributionTest : public GameTest {
 protected:
  void LaunchAndStart() {
    LaunchBare();
    Wait(0.5);
  }
  std::string Sent(std::string_view name) const { return Json(Events(name, "attribution.jsonl")).dump(); }
  // The cast to a reference throws std::bad_cast if another implementation is in place.
  static std::string UninstallToken() {
    return dynamic_cast<LocalAttribution&>(Service<Attribution>()).UninstallToken();
  }
};

TEST_F(AttributionTest, RevenueIsReportedInUnitsAndSentAsAnEventOnceStarted) {
  LaunchBare();
  AppsFlyerWrapper::TrackRevenueMAX(9, "EUR");
  Wait(0.5);
  AppsFlyerWrapper::TrackRevenueMAX(0.0123, "USD", "", {{"format", "banner"}});
  // This amount is in millionths, so 1,500,000 becomes 1.5; the MAX call takes whole units. The
  // last argument replaces the event name show_ad.
  AppsFlyerWrapper::TrackRevenueAdmob(1'500'000, "USD", "boosted");

  EXPECT_EQ(Sent("show_ad"), R"([{"af_content_type":"max_revenue","af_currency":"USD","af_quantity":"1",)"
                             R"("format":"banner","revenue":"0.0123000"}])");
  EXPECT_EQ(Sent("boosted"),
            R"([{"af_content_type":"admob_revenue","af_currency":"USD","af_quantity":"1","revenue":"1.5000000"}])");
  const std::vector<Json> reports = Events("ad_revenue", "attribution.jsonl");
  // The call made before the start did leave its revenue report, though its show_ad event was not
  // sent: three reports, but one event for each later call.
  ASSERT_THAT(reports, SizeIs(3));
  EXPECT_EQ(reports[2]["network"], "admob");
  EXPECT_EQ(reports[2]["revenue"], 1.5);
}

TEST_F(AttributionTest, AClashingKeyFailsTheReportAtItsStep) {
  LaunchAndStart();
  // The built-in keys are added in steps. A clash on af_quantity stops the call before the revenue
  // report; a clash on revenue comes after the report and stops only the event.
  AppsFlyerWrapper::TrackRevenueMAX(1, "USD", "", {{"af_quantity", "2"}});
  EXPECT_EQ(Sent("ad_revenue"), "[]");
  AppsFlyerWrapper::TrackRevenueMAX(1, "USD", "", {{"revenue", "2"}});
  EXPECT_THAT(Events("ad_revenue", "attribution.jsonl"), SizeIs(1));
  EXPECT_EQ(Sent("show_ad"), "[]");
  EXPECT_THAT(log.errors, SizeIs(2));
}

TEST_F(AttributionTest, LosingFocusSendsAnEventAndABadNameIsReportedButSent) {
  options.game.player.development = true;
  LaunchAndStart();
  driver->Pause();
  driver->Resume();
  AppsFlyerWrapper::LogEvent("1st", "count", 2);

  EXPECT_EQ(Sent("in_background"), R"([{"":""}])");
  // The number 2 goes out as text, unlike in the analytics events.
  EXPECT_EQ(Sent("1st"), R"([{"count":"2"}])");
  EXPECT_THAT(log.exceptions, testing::ElementsAre("Event '1st' with param 'count' contains invalid characters"));
  log.Clear();
}

TEST_F(AttributionTest, ThePushTokenIsHandedOverOnlyWhenAnalyticsRuns) {
  LaunchAndStart();
  EXPECT_THAT(UninstallToken(), testing::HasSubstr("push"));
  data.Write("services.json", R"({"analytics": {"outcome": "fail"}})");
  // Relaunching lets the failing service take effect and replaces the token seen above.
  LaunchAndStart();
  EXPECT_THAT(UninstallToken(), IsEmpty());
}

}  // namespace
}  // namespace shelfwise
