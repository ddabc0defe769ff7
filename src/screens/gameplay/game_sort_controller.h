/// The main screen on which a stage is played, and the ways into it.
#pragma once

#include <optional>

#include "ads/mediation/ad_placement.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class GameSortManager;
struct StageData;

/// Its data is a `Context`, or nothing for the stored current stage. Any popup above it pauses the game.
class GameSortController : public Controller {
 public:
  static constexpr char GAMESORT_SCENE_NAME[] = "GameSort";

  struct Context {
    explicit Context(int stageNumber) : StageNumber(stageNumber) {}
    int StageNumber;
  };

  Ref<GameSortManager> gameManager;

  /// At once: no check of lives and no interstitial.
  static void LoadStage(int stageNumber);
  /// Offers a life to a player who has none. Entering a stage costs no life.
  static void CheckLifeAndLoadStage(std::optional<AdPlacement::Type> placement = std::nullopt,
                                    std::optional<int> stageNumber = std::nullopt);
  /// Behind the loading overlay, after an interstitial of `placement` when one may show.
  static void LoadGameScene(std::optional<Context> context = std::nullopt,
                            std::optional<AdPlacement::Type> placement = std::nullopt);

  std::string SceneName() const override { return GAMESORT_SCENE_NAME; }
  void OnActive(const std::any& data) override;
  void OnShown() override;
  void OnReFocus() override;
  void OnHidden() override;

  int StageNumber() const { return _context.StageNumber; }

  void OnSettingButton();
  /// Opens the stage viewer with this screen's `Context`.
  void DebugEditStage();

 protected:
  void OnDestroy() override;

 private:
  void OnPopupAdded(Controller& popup);
  void OnLoadingScreenHidden();
  bool CheckStageIsPlayable() const;
  void Retry();
  void Reload(bool spendLife);

  Context _context{1};
  const StageData* _stageData = nullptr;
};

}  // namespace shelfwise
