/*
 * Fills a level text once, on Awake, so later progress does not change it.
 */
#include "widgets/navigation/play_level_ui.h"

#include "engine/interface/text.h"
#include "playerdata/progress/user_stage_progress.h"

namespace shelfwise {

void PlayLevelUI::Awake() {
  if (!_level) _level = Object().Get<Text>();
  _level->SetText("Level " + std::to_string(UserStageProgress::Instance().Data().lastPlayedStageID));
}

}  // namespace shelfwise
