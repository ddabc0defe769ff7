/// The end of a won attempt: pays its coins, multiplied for an advertisement, and leads on or home.
#pragma once

#include <memory>
#include <optional>

#include "engine/callback.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class NumberDisplay;
class RectTransform;
class SpinLucky;
class Text;
struct GameSessionData;
struct ScriptableTutorialData;

/// Its data is the attempt, a `std::shared_ptr<GameSessionData>`.
class ResultWinController : public Controller {
 public:
  static constexpr char RESULTWIN_SCENE_NAME[] = "ResultWin";

  Ref<Text> stageText;
  Ref<Text> textMoneyOrigin;
  Ref<SpinLucky> spin;
  Ref<NumberDisplay> multiplyAmountText;
  /// These three each hold a button. `next` starts inactive.
  Ref<SimpleAnimObject> moreReward;
  Ref<SimpleAnimObject> skipReward;
  Ref<SimpleAnimObject> next;
  Ref<RectTransform> moneyStartPos;
  /// Until it has been seen, a player with daily quests is led home, where it runs.
  const ScriptableTutorialData* _unlockDailyQuestTutData = nullptr;

  std::string SceneName() const override { return RESULTWIN_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnShown() override;
  void OnKeyBack() override {}

  void MoreReward();
  void OnSkipRewardButton();
  void OnNextButton();
  void OnHomeButton();
  void HideButton();
  /// Marks the screen as leaving, and runs `action` once the coins have landed.
  void WaitMoneyAcquireAnim(Callback<> action);

  void DebugGiveMoney();
  void DebugLoadWinScene();

 protected:
  void Update() override;

 private:
  static constexpr float _padTimeAfterMoneyArrive = 0.3F;

  void OnAdEnded(bool granted);
  Task<> GiveBonus(float multiplier);
  /// Pays what is still missing to `total`, so that no order of taps pays the attempt twice.
  void PayUpTo(int total);
  void AnimMoneyAcquire(int amount);
  Task<> CoCheckWaitMoneyAcquireAnim(Callback<> onFinish);
  void LoadNextStage();
  void GoHome();

  std::shared_ptr<GameSessionData> sessionData;
  int moneyOrigin = 0;
  int moneyPaid = 0;
  bool awaitingAd = false;
  bool _animatingMoneyAcquire = false;
  /// Starts when the last coin has landed.
  std::optional<float> _moneyArriveTimer;
  bool _waitingToLeaveScene = false;
  bool _receivedBonusMoney = false;
};

void BuildResultWin(Scene& scene);

}  // namespace shelfwise
