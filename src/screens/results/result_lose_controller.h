/// The end of a lost attempt: try again or go home. The life has already been spent.
#pragma once

#include <memory>

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class Text;
struct GameSessionData;

/// Its data is the attempt, a `std::shared_ptr<GameSessionData>`.
class ResultLoseController : public Controller {
 public:
  static constexpr char RESULTLOSE_SCENE_NAME[] = "ResultLose";

  Ref<Text> stageText;

  std::string SceneName() const override { return RESULTLOSE_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnShown() override;
  void OnKeyBack() override {}

  void Retry();
  void GoHome();

 private:
  std::shared_ptr<GameSessionData> _sessionData;
};

void BuildResultLose(Scene& scene);

}  // namespace shelfwise
