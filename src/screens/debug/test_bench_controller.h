/// A testers' screen for measuring the frame rate under load, and for trying the hand and the spotlight.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class TestBenchController : public Controller {
 public:
  static constexpr char kSceneName[] = "TestBench";

  std::string SceneName() const override { return kSceneName; }
  /// Goes to the home screen.
  void OnKeyBack() override;

 protected:
  /// The steps draw on an overlay that outlives every screen.
  void OnDestroy() override;
};

}  // namespace shelfwise
