/*
 * Shows a stage's board by number and keeps the text field in step with it. Submitting a number
 * reloads this scene with a new context, which `OnActive` reads to build the board, while `Play`
 * loads the gameplay scene with the same kind of context.
 */
#include "screens/viewer/game_edit_controller.h"

#include <utility>

#include "board/viewer/stage_setup_edit_mode.h"
#include "content/asset_load_wrapper.h"
#include "engine/interface/text_field.h"
#include "engine/run_local.h"
#include "services/remote_config/config_text.h"
#include "toolkit/screen_stack/manager.h"

namespace shelfwise {
namespace {

using Context = GameSortController::Context;

const RunLocal<Ref<GameEditController>> instance;
const RunLocal<Callback<void(int)>> onLoadStage;

std::optional<Context> ReadStageNumber(std::string_view text) {
  const auto number = ParseConfigInteger(text);
  // A parsed number that does not fit an `int`, such as 3000000000 where it has 32 bits, is
  // refused and not wrapped to another stage.
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return Context(static_cast<int>(*number));
}

}  // namespace

GameEditController* GameEditController::Instance() { return instance->Get(); }

Callback<void(int)>& GameEditController::OnLoadStage() { return *onLoadStage; }

void GameEditController::OnActive(const std::any& data) {
  *instance = this;
  // The pointer form of `any_cast` gives null for empty or different data and does not throw, so
  // the viewer can open without a stage.
  if (const auto* context = std::any_cast<Context>(&data)) ShowStage(context->StageNumber);
  stageIdInput->onSubmit.Subscribe(this, &GameEditController::OnStageIdSubmit);
}

void GameEditController::ShowStage(int stageNumber) {
  // Without stage data the setup is skipped, yet the listener and the text field still get the
  // requested number.
  if (const StageData* stage = AssetLoadWrapper::LoadStageData(stageNumber, true)) stageSetup->Setup(*stage);
  OnLoadStage()(stageNumber);
  stageIdInput->SetText(std::to_string(stageNumber));  // Past the last stage, the asset's own number is another.
}

void GameEditController::OnStageLoaded(const StageData& stage) { stageIdInput->SetText(std::to_string(stage.GetId())); }

void GameEditController::OnStageIdSubmit(const std::string& text) {
  if (const auto context = ReadStageNumber(text)) Manager::Load(GAMEEDIT_SCENE_NAME, *context);
}

void GameEditController::Play() {
  const auto context = ReadStageNumber(stageIdInput->GetText());
  if (!context) return;
  Manager::Load(GameSortController::GAMESORT_SCENE_NAME, *context);
  // Called here because gameplay does not pass through `ShowStage`, which makes this call for
  // stages shown in the viewer.
  OnLoadStage()(context->StageNumber);
}

}  // namespace shelfwise
