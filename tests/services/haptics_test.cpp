/*
 * Plays each kind of vibration through the wrapper and reads back what the local haptics service
 * received, first with no setting stored and then with two settings that silence it.
 */
#include "engine/preferences.h"
#include "engine/service.h"
#include "host/local/local_haptics.h"
#include "host/local/local_services.h"
#include "services/haptics/vibration_feedback.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

using Type = VibrationWrapper::Type;
using HapticsTest = EngineTest;

void PlayEverything() {
  // Custom leaves no entry when asked for by type alone; it needs the duration that
  // VibrationFeedback carries, where 12.9 is cut to 12 ms.
  for (const Type type : {Type::Default, Type::ShortPop, Type::Pop, Type::ShortPeek, Type::Peek, Type::Custom}) {
    VibrationWrapper::Vibrate(type);
  }
  VibrationWrapper::PlayPreset(HapticPreset::HeavyImpact);
  VibrationWrapper::Play({"purr", {}});
  VibrationFeedback{._vibrateType = Type::Custom, .customVibrateDuration = 12.9F}.Play();
  VibrationFeedback{.active = false}.Play();
}

TEST_F(HapticsTest, AFreshInstallVibratesAndAnySettingButOneStopsAll) {
  ProvideLocalServices(false);
  PlayEverything();
  for (const int off : {0, 2}) {
    Preferences::SetInt("VibrateSetting", off);
    PlayEverything();
  }
  // The list gathers all three rounds, so finding just one round's eight entries proves that 0 and
  // 2 played nothing.
  EXPECT_THAT(dynamic_cast<LocalHaptics&>(Service<Haptics>()).Recent(),
              testing::ElementsAre("default", "35 ms", "pop", "70 ms", "peek", "HeavyImpact", "purr", "12 ms"));
}

}  // namespace
}  // namespace shelfwise
