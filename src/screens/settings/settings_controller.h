/// The pause menu of a stage: the settings, replay and quit.
#pragma once

#include <memory>

#include "engine/callback.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

struct GameSessionData;

class SettingsController : public Controller {
 public:
  static constexpr char SETTINGS_SCENE_NAME[] = "Settings";

  // What the opener passes to OnActive. The session is held by shared pointer, and the quit
  // callback takes a share of its own, so it can still be used after this popup is gone.
  struct Data {
    Callback<> OnReplay;
    std::shared_ptr<GameSessionData> SessionData;
  };
  // None is also what OnHidden finds when the popup was closed without CloseWith.
  enum class ActionOnClose { None, Replay, Quit };

  std::string SceneName() const override { return SETTINGS_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnHidden() override;

  void OnReplayButton() { CloseWith(ActionOnClose::Replay); }
  void OnQuitButton() { CloseWith(ActionOnClose::Quit); }
  void OnResumeButton() { CloseWith(ActionOnClose::None); }

 private:
  // Stores the action before closing, because OnHidden reads it.
  void CloseWith(ActionOnClose action);
  void ConfirmQuit() const;
  void LogTap(std::string_view name) const;

  Data _data;
  ActionOnClose _actionOnClose = ActionOnClose::None;
};

void BuildSettings(Scene& scene);

}  // namespace shelfwise
