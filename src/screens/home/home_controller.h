/// The main screen between stages: Play, the shop and skin tabs, the settings and the day's rewards.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class PopupShowQueue;
class SimpleAnimObject;
struct GameSessionData;
struct QuestTaskTypeData;

class HomeController : public Controller {
 public:
  static constexpr auto HOME_SCENE_NAME = "Home";

  /// Passed by value: `Manager::Load(HOME_SCENE_NAME, HomeController::Context{"Main"})`.
  struct Context {
    std::string PreviousSceneName;
    /// The attempt that just ended, if any.
    std::shared_ptr<shelfwise::GameSessionData> GameSessionData;
  };

  /// They animate in when the screen is shown, and out while a popup covers it.
  std::vector<Ref<SimpleAnimObject>> _uiAnimsOnOpen;
  /// Reported at each visit while the login reward waits.
  const QuestTaskTypeData* _loginTask = nullptr;

  std::string SceneName() const override;
  void OnActive(const std::any& data) override;
  void OnShown() override;
  void OnReFocus() override;

  void ShowUi();
  void OnPlayButton();
  void ShowSettings();
  /// Starts the new day's quests and reports its login, if midnight has passed since the screen was shown.
  void CheckInAfterMidnight();

  void LogEvent_HomeTabTap();
  void LogEvent_SkinTabTap();
  void LogEvent_ShopTabTap();
  void LogEvent_MoreCoinTap();
  void LogEvent_MoreLifeTap();

  /// Makes the login reward claimable, in memory only, and opens it.
  void DebugGetDailyReward();

 protected:
  void Start() override;

 private:
  /// Resets the quests on a new day. While the login reward waits, reports the login and answers true.
  bool CheckInForToday();
  PopupShowQueue& PopupQueue();
  void OnPopupAdded(Controller& popup);
  void TriggerTutQuestDaily();

  bool _isFocused = true;
  LocalTime checkedInOn;
  std::optional<Context> _context;
  std::shared_ptr<PopupShowQueue> _popupShowQueue;
};

}  // namespace shelfwise
