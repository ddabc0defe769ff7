/*
 * Leaves the bench for the home screen on the back key, and kills the tutorial steps when the
 * screen is destroyed, so that none of them stays behind on the overlay.
 */
#include "screens/debug/test_bench_controller.h"

#include "screens/home/home_controller.h"
#include "toolkit/screen_stack/manager.h"
#include "tutorials/step_system/tutorial_step_system.h"

namespace shelfwise {

void TestBenchController::OnKeyBack() { Manager::Load(HomeController::HOME_SCENE_NAME); }

void TestBenchController::OnDestroy() { TutorialStepSystem::KillAll<Step>(); }

}  // namespace shelfwise
