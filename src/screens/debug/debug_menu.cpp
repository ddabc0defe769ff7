/*
 * Carries out the testers' buttons, mostly by passing the request on to the inventory, the stage,
 * the cloud or the renderer. Win and dead end are raised as game events, while the other two
 * losses move the running stage's counters to their limits. The board toggles flip flags in the
 * shared `boardDebugSwitches`, and the anti-alias toggle remembers its place in `state`.
 */
#include "screens/debug/debug_menu.h"

#include <array>

#include "board/board_debug_switches.h"
#include "board/controller/game_sort_manager.h"
#include "board/score/game_clock.h"
#include "board/score/move_counter.h"
#include "content/powerup_data.h"
#include "engine/screen.h"
#include "playerdata/cloud/google_play_games_wrapper.h"
#include "playerdata/cloud/gpg_save_utils.h"
#include "playerdata/inventory/user_inventory.h"
#include "services/quality/graphic_quality_controller.h"
#include "services/remote_config/firebase_remote_config_helper.h"

namespace shelfwise {
namespace {

using AntiAliasOption = DebugMenu::AntiAliasOption;

// One row of a ring: what to apply, and which option the following press takes. The enum's value
// is the index of the row, so a new option needs its row at the same position.
struct AntiAliasStep {
  const char* name;
  int samples;
  AntiAliasOption next;
};

/// By `AntiAliasOption`.
constexpr std::array<AntiAliasStep, 4> kAntiAliasSteps = {{{"None", 0, AntiAliasOption::Msaa2x},
                                                           {"Msaa2x", 2, AntiAliasOption::Msaa4x},
                                                           {"Msaa4x", 4, AntiAliasOption::Fxaa},
                                                           {"Fxaa", 0, AntiAliasOption::None}}};

struct State {
  // The option that the next press applies, not the one in force.
  AntiAliasOption _nextAntiAlias = AntiAliasOption::Msaa2x;
};
const RunLocal<State> state;

}  // namespace

void DebugMenu::GivePowerup(const PowerupData& powerup) { UserInventory::AddItem(powerup.ID, 1); }

void DebugMenu::GivePowerups() {
  for (const char* id : {ItemsId::PU_Magnet, ItemsId::PU_AddShelf, ItemsId::PU_MultiplyIncome, ItemsId::PU_CloneSwap,
                         ItemsId::PU_MatchWand, ItemsId::PU_Shuffle}) {
    UserInventory::AddItem(id, 1);
  }
}

void DebugMenu::GiveMoney(int amount) { UserInventory::AddCurrency(CurrencyType::Money, amount); }

void DebugMenu::Win() { GameEvent::Trigger(GameEvent::Type::Win); }

// Raises the dead-end event and not `Type::Lose`, which is a separate one.
void DebugMenu::Lose() { GameEvent::Trigger(GameEvent::Type::OutOfPossibleMove); }

void DebugMenu::LoseOutOfMove() {
  const GameSortManager* stage = GameSortManager::Instance();
  if (!stage || !stage->MoveCounter().Enabled()) return;
  // Puts the count at the limit itself; no event is raised here, unlike in `Lose`.
  stage->MoveCounter().SetMoves(stage->MoveCounter().AllowedMoveNumber());
}

void DebugMenu::LoseOutOfTime() {
  const GameSortManager* stage = GameSortManager::Instance();
  if (!stage || !stage->Clock().HasTimeLimit()) return;
  stage->Clock().SetTimerStageSec(stage->Clock().MustWinBeforeTime());
}

void DebugMenu::ToggleEasyCombo() { boardDebugSwitches->EasyCombo = !boardDebugSwitches->EasyCombo; }

void DebugMenu::ToggleSelectableColor() { boardDebugSwitches->SelectableColor = !boardDebugSwitches->SelectableColor; }

void DebugMenu::DeleteCloudSaves() { GpgSaveUtils::DeleteCloudSaves(); }

void DebugMenu::ShowSaveSelect() { GooglePlayGamesWrapper::Instance().ShowSelectUI(); }

void DebugMenu::LogFirebaseInstallationId() {
  Log::Error("{}", FirebaseRemoteConfigHelper::Instance().GetFirebaseInstallationId());
}

void DebugMenu::ToggleQualityLevel() {
  using Quality = GraphicQualityController;
  // `High` wraps round to `VeryLow`; from any other level the quality goes up.
  if (Quality::CurrentQualityLevel() == QualityLevel::High) {
    Quality::SetQuality(QualityLevel::VeryLow, true, true);
  } else {
    Quality::IncreaseQuality(true, true);
  }
  Log::Info("Quality set to {}, {}", ToString(Quality::CurrentQualityLevel()), Screen::QualityPreset());
}

void DebugMenu::ToggleAntiAlias() {
  // The first press applies Msaa2x with 2 samples, then come Msaa4x with 4, Fxaa with 0 and None
  // with 0, and the fifth press is back at Msaa2x.
  const AntiAliasStep& step = kAntiAliasSteps.at(static_cast<std::size_t>(state->_nextAntiAlias));
  state->_nextAntiAlias = step.next;
  Screen::SetMultisampling(step.samples);
  Log::Info("Antialias set to {}", step.name);
}

}  // namespace shelfwise
