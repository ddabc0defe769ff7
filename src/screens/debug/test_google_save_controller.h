/// A testers' popup with three buttons, to be filled in while trying something out on the cloud saves.
#pragma once

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class TestGoogleSaveController : public Controller {
 public:
  static constexpr char kSceneName[] = "TestGoogleSave";

  std::string SceneName() const override { return kSceneName; }

  void Init() {}
  void Load() {}
  void Save() {}
};

}  // namespace shelfwise
