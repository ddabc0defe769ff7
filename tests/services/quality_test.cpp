/*
 * Checks how the graphics level is chosen at launch, lowered while frames are slow, and passed on
 * to the screen and to camera presets. Launch gives the engine a device with a chosen memory size
 * and a stored level, then initializes the controller. Play feeds frames of a fixed length, which
 * is what the dynamic controller judges.
 */
#include "engine/device.h"
#include "engine/graphics/camera.h"
#include "engine/preferences.h"
#include "engine/screen.h"
#include "engine/service.h"
#include "services/quality/camera_config.h"
#include "services/quality/dynamic_quality_controller.h"
#include "services/quality/graphic_quality_controller.h"
#include "tests/support/engine_test.h"
#include "toolkit/utils/horizontal_camera_fov.h"

namespace shelfwise {
namespace {

using Quality = GraphicQualityController;
using enum QualityLevel;

struct DeviceWithMemory : Device {
  explicit DeviceWithMemory(int megabytes) : megabytes(megabytes) {}
  DeviceInfo Info() const override { return {.graphicsMemoryMb = megabytes}; }
  void OpenUrl(const std::string&) override {}
  void SetClipboard(const std::string&) override {}
  int megabytes;
};

class QualityTest : public EngineTest {
 protected:
  // Device, screen size and stored level must be in place before Initialize, which picks the level
  // from them. A stored -1 leaves the choice to the memory.
  void Launch(int graphicsMemory, int storedLevel = -1) {
    Restart();
    Provide<Device>(std::make_shared<DeviceWithMemory>(graphicsMemory));
    Screen::Resize(1080, 2400);
    Preferences::SetInt(Quality::QualityPrefKey, storedLevel);
    Quality::Initialize();
  }
  void Play(int seconds, int framesPerSecond) {
    for (int i = 0; i < seconds * framesPerSecond; ++i) player->Frame(1.0 / framesPerSecond);
  }
};

TEST_F(QualityTest, TheStoredLevelHoldsElseTheGraphicsMemoryChooses) {
  // The pairs 1000/1001 and 8000/8001 sit on either side of the two memory limits. A stored 7
  // gives Medium although 9000 MB alone would give High, while a stored 0 holds whatever the
  // memory. Low and VeryLow share preset 1 and differ in render scale.
  const struct {
    int memory, stored;
    QualityLevel level;
    int preset;
  } cases[] = {{1000, -1, Low, 1},  {1001, -1, Medium, 2}, {8000, -1, Medium, 2},
               {8001, -1, High, 3}, {9000, 7, Medium, 2},  {9000, 0, VeryLow, 1}};
  for (const auto& [memory, stored, level, preset] : cases) {
    Launch(memory, stored);
    EXPECT_EQ(Quality::CurrentQualityLevel(), level) << memory << " " << stored;
    EXPECT_EQ(Preferences::GetInt(Quality::QualityPrefKey), static_cast<int>(level));
    EXPECT_EQ(Screen::QualityPreset(), preset);
    EXPECT_EQ(Screen::RenderScale(), level == VeryLow ? 0.8F : 1);
  }
  // From the last case, VeryLow: 1080x2400 times 0.8. The decrease that follows finds no lower
  // level and leaves it as it is.
  EXPECT_THAT(log.all, testing::Contains("Screen resolution set to: 864x1920"));
  Quality::DecreaseQuality(true);
  EXPECT_EQ(Quality::CurrentQualityLevel(), VeryLow);
}

TEST_F(QualityTest, EachSlowPassLowersTheLevelAndTheCostlyPartWaits) {
  Launch(9000);
  NewObject().Add<DynamicQualityController>();
  Play(8, 20);
  EXPECT_EQ(Quality::CurrentQualityLevel(), Medium);
  Play(30, 20);
  EXPECT_EQ(Quality::CurrentQualityLevel(), Low) << "There are only two passes";
  // Two levels down, multisampling is still at 4: this change is held back until
  // ApplyPendingExpensiveChanges is called.
  EXPECT_EQ(Screen::Multisampling(), 4);
  Quality::ApplyPendingExpensiveChanges();
  EXPECT_EQ(Screen::Multisampling(), 0);
}

TEST_F(QualityTest, TheTargetIsThatOfTheNearestThresholdAtOrBelowTheLevel) {
  Launch(2048);
  // 2048 MB starts at Medium, where 40 frames per second miss the target of 50 and lower the level
  // to Low. Low has no entry, so VeryLow's 30 applies and 40 is enough. Taking Medium's second
  // entry, 10, would have left the level at Medium.
  NewObject().Add<DynamicQualityController>().thresholds = {
      {0, 30, VeryLow}, {0, 50, Medium}, {0, 10, Medium}, {0, 10, High}};
  Play(16, 40);
  EXPECT_EQ(Quality::CurrentQualityLevel(), Low);
}

TEST_F(QualityTest, LosingFocusEndsTheCalibration) {
  Launch(9000);
  NewObject().Add<DynamicQualityController>();
  Play(4, 10);
  player->SetFocused(false);
  player->SetFocused(true);
  // Regaining focus does not take the calibration up again: 20 more seconds at 10 frames per
  // second leave the level at High.
  Play(20, 10);
  EXPECT_EQ(Quality::CurrentQualityLevel(), High);
}

TEST_F(QualityTest, OnlyAnActiveCameraPresetFollowsTheLevel) {
  Launch(2048);
  SceneObject& camera = NewObject();
  auto& preset = NewObject().Add<CameraConfig>();
  preset.targetCamera = camera.Add<Camera>();
  const auto& lens = camera.Add<HorizontalCameraFOV>();
  preset.position = {1, 2, 3};
  preset.horizontalFov = 33;
  Frames();

  // The preset is still inactive, so this change of level must not move the camera. Activating it
  // is followed by another change, which applies position and field of view together.
  Quality::IncreaseQuality(true);
  EXPECT_EQ(camera.Position(), Vec3(0));
  preset.isActive = true;
  Quality::DecreaseQuality(true);
  EXPECT_EQ(camera.Position(), Vec3(1, 2, 3));
  EXPECT_EQ(lens.FieldOfView(), 33);

  preset.targetCamera = nullptr;
  preset.ApplyConfig();
  EXPECT_THAT(log.errors, testing::SizeIs(1));
}

}  // namespace
}  // namespace shelfwise
