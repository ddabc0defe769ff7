/// What the two prompts that follow an attempt's first loss have in common: giving up and retrying.
#pragma once

#include <memory>

#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

struct GameSessionData;

/// Its data is the attempt, a `std::shared_ptr<GameSessionData>`.
class RevivePromptBase : public Controller {
 public:
  /// Opens the prompt that suits the reason of the loss.
  static void ShowRevivePrompt(std::shared_ptr<GameSessionData> attempt);

  std::string SceneName() const override { return ""; }
  void OnActive(const std::any& data) override;
  void OnKeyBack() override {}
  void OnHidden() override;

  /// Spends a life; the lose screen follows.
  virtual void OnGiveUpButton();
  /// Spends a life and reloads the stage, or offers a life to a player who has none.
  virtual void OnRetry();
  virtual void OnReviveButton() {}

 protected:
  void LogTap(std::string_view name) const;

  bool _giveUp = false;
  std::shared_ptr<GameSessionData> _sessionData;
};

}  // namespace shelfwise
