/*
 * Takes a test through the game's own start-up to a screen that does nothing but record that it
 * was opened. Settings are gathered in the fixture's JSON members and written out at launch. From
 * there SitThrough runs the game in short steps, closing advertisements as they appear, until the
 * caller's condition holds.
 */
#include "tests/support/ads_test.h"

#include <fstream>

#include "engine/scene.h"
#include "host/storage/shipped_assets.h"
#include "playerdata/progress/user_stage_progress.h"
#include "toolkit/loading/loading_anywhere.h"
#include "toolkit/screen_stack/controller.h"
#include "widgets/kit/placement.h"

namespace shelfwise {
namespace {

constexpr double kLongerThanAnyTimeout = 45;
constexpr double kSecondsBetweenLooks = 0.1;

class BlankScreen : public Controller {
 public:
  // Both pointers lead into the fixture, which has to outlive the screen.
  BlankScreen(std::vector<AdsTest::Opening>* opened, int* backPresses) : opened(opened), backPresses(backPresses) {}

  std::string SceneName() const override { return Object().Name(); }
  void OnActive(const std::any& data) override {
    opened->push_back({SceneName(), data});
    if (LoadingAnywhere::Loading()) LoadingAnywhere::Hide();
  }
  void OnKeyBack() override { ++*backPresses; }

 private:
  std::vector<AdsTest::Opening>* opened;
  int* backPresses;
};

}  // namespace

void AdsTest::LaunchToSplash() {
  // Both files must be there before Launch. Changes made to `remoteConfig` or `services` later
  // have no effect until the next launch.
  data.Write("remote-config.json", remoteConfig.dump());
  data.Write("services.json", services.dump());
  Launch();
  opened.clear();
  for (const char* name : {"Home", "GameSort"}) {
    Scenes::Register(name,
                     [this](Scene& scene) { ui::ScreenCanvas(scene.Root().Add<BlankScreen>(&opened, &backPresses)); });
  }
}

std::string AdsTest::StartUp() {
  LaunchToSplash();
  const std::string launchAd = SitThrough([this] { return !opened.empty(); }, 0);
  Wait(0.5);  // For what is preloaded.
  return launchAd;
}

void AdsTest::StoreStagesPlayed(int count) {
  UserStageProgressData progress;
  progress.stagesPlayed = count;
  Store("USER_STAGE_PROGRESS", progress.ToJson());
}

void AdsTest::HidePlacements(const std::vector<int>& hidden) {
  // Starts from the shipped record and changes only "show", so the other fields of a placement
  // stay real. An empty `hidden` switches on all the placements listed there.
  Json config = Json::parse(std::ifstream(ShippedAssets() / "RemoteConfig.json")).at("ads_placement_config_2");
  for (Json& record : config.at("placements")) {
    record["show"] = std::find(hidden.begin(), hidden.end(), record.at("placementID").get<int>()) == hidden.end();
  }
  remoteConfig["ads_placement_config_2"] = config;
}

std::string AdsTest::SitThrough(const std::function<bool()>& done, double watchSeconds) {
  std::string seen;
  // One deadline for the whole wait, including the time spent watching advertisements.
  const double deadline = Clock::RealTime() + kLongerThanAnyTimeout;
  while (!done()) {
    if (Clock::RealTime() > deadline) {
      ADD_FAILURE() << "waited in vain";
      // The failure does not throw, so the caller goes on with whatever format was seen so far.
      break;
    }
    Wait(kSecondsBetweenLooks);
    if (const std::string ad = Ui().ad; !ad.empty()) {
      seen = ad;
      Wait(watchSeconds);
      Tap("CloseAd");
    }
  }
  return seen;
}

}  // namespace shelfwise
