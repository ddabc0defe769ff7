/*
 * Pairs names with build functions in two registries, one for scenes and one for templates;
 * nothing is built here. `Game` runs both functions once its host services are provided and before
 * it loads the first scene, so a name is known by the time something asks for it. Some names are
 * registered directly, others by a function of the part that owns them. A new screen or recipe has
 * to be reached from here, or looking up its name finds nothing.
 */
#include "app/catalogue.h"

#include "ads/facade/ad_services.h"
#include "board/board_templates.h"
#include "engine/scene.h"
#include "engine/template.h"
#include "screens/debug/tester_screens.h"
#include "screens/gameplay/stage_screens.h"
#include "screens/home/home_scene.h"
#include "screens/main/main_scene.h"
#include "screens/popups/popup_scenes.h"
#include "screens/quests/daily_quest_scene.h"
#include "screens/rewards/daily_reward_scene.h"
#include "screens/settings/home_settings_scene.h"
#include "screens/shop/shop_scenes.h"
#include "screens/tutorial/tutorial_templates.h"
#include "toolkit/screen_stack/screen_stack_templates.h"
#include "toolkit/themes/theme_manager.h"
#include "widgets/ads/consent_debug_panel.h"
#include "widgets/ads/vorel_templates.h"
#include "widgets/debug/toast_template.h"
#include "widgets/loading/loading_overlays.h"
#include "widgets/tutorial/step_system_templates.h"

namespace shelfwise {

void RegisterScenes() {
  // Main screens.
  Scenes::Register("Home", BuildHome);
  // `GameOptions::firstScene` defaults to this name, so the two must change together.
  Scenes::Register("Main", BuildMain);

  // Popups.
  Scenes::Register("HomeSettings", BuildHomeSettings);
  Scenes::Register("CloudBackup", BuildCloudBackup);
  Scenes::Register("GetMoreCoinPopup", BuildGetMoreCoinPopup);
  Scenes::Register("DailyReward", BuildDailyReward);
  Scenes::Register("DailyQuest", BuildDailyQuest);
  RegisterCommonPopups();
  RegisterStageScreens();
  Scenes::Register("ShopPopup", BuildShopPopup);

  RegisterTesterScreens();
}

// Only recipes that are looked up by name belong here.
void RegisterTemplates() {
  // The toolkit and the interface.
  RegisterScreenStackTemplates();
  RegisterLoadingOverlays();
  RegisterToastTemplate();
  RegisterStepSystemTemplates();
  ThemeManager::RegisterTemplate();

  // The board.
  RegisterBoardTemplates();
  RegisterTutorialDisplays();

  // Advertising.
  RegisterAdTemplates();
  RegisterVorelTemplates();
  RegisterConsentDebugPanel();
}

}  // namespace shelfwise
