/*
 * Keeps one current level and turns it into an engine preset, a render scale and a notification.
 * Access to the level goes through `Instance`, which on first use loads the stored level or picks
 * one from the graphics memory. Later changes go through `SetQuality`, which stores the level and,
 * if asked, hands over to `ApplyQualitySettings`. Changes too costly for play are only flagged,
 * and a later call applies them.
 */
#include "services/quality/graphic_quality_controller.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/device.h"
#include "engine/preferences.h"
#include "engine/screen.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

struct EnginePreset {
  int index;
  float resolutionFactor;
};

/// By `QualityLevel`.
constexpr std::array<EnginePreset, 4> kPresets = {{{1, 0.8F}, {1, 1}, {2, 1}, {3, 1}}};
// Must stay in ascending order of memory, since the first entry that fits wins: 1000 MB gives Low,
// 1001 gives Medium, and 8001 matches none and gives High.
constexpr QualityMemoryThreshold kMemoryThresholds[] = {{.MemorySize = 1000, .QualityLevel = QualityLevel::Low},
                                                        {.MemorySize = 8000, .QualityLevel = QualityLevel::Medium}};

const RunLocal<GraphicQualityController> controller;
const RunLocal<Signal<QualityLevel>> onQualityLevelChanged;

bool IsLevel(int number) { return number >= 0 && number < std::ssize(kPresets); }

QualityLevel LevelForDevice(const DeviceInfo& device) {
  for (const QualityMemoryThreshold& threshold : kMemoryThresholds) {
    if (device.graphicsMemoryMb <= threshold.MemorySize) return threshold.QualityLevel;
  }
  return QualityLevel::High;
}

void StepQuality(int step, bool apply, bool applyExpensiveChanges) {
  const int number = static_cast<int>(GraphicQualityController::CurrentQualityLevel()) + step;
  // Past either end nothing happens: High is 3, and one step up gives 4, which has no preset.
  if (!IsLevel(number)) return;
  GraphicQualityController::SetQuality(static_cast<QualityLevel>(number), apply, applyExpensiveChanges);
}

}  // namespace

void GraphicQualityController::Initialize() { Instance(); }

GraphicQualityController& GraphicQualityController::Instance() {
  // The flag is set before `Load` runs because loading calls `SetQuality`, which comes back here;
  // set afterwards, it would recurse without end.
  if (!std::exchange(controller->loaded, true)) Load();
  return *controller;
}

void GraphicQualityController::Load() {
  const DeviceInfo device = Service<Device>().Info();
  Log::Info("System memory: {}, graphic memory: {}, graphicsShaderLevel: {}", device.systemMemoryMb,
            device.graphicsMemoryMb, device.shaderLevel);

  const int stored = Preferences::GetInt(QualityPrefKey, -1);
  if (stored < 0) {
    SetQuality(LevelForDevice(device));
  } else {
    // A number outside the table, such as 7, becomes Medium, and that replaces the stored value.
    SetQuality(IsLevel(stored) ? static_cast<QualityLevel>(stored) : QualityLevel::Medium);
  }
  ApplyQualitySettings();
}

// Subscribing does not load the level, so whoever subscribes before the first load also hears that
// one.
Signal<QualityLevel>& GraphicQualityController::OnQualityLevelChanged() { return *onQualityLevelChanged; }

QualityLevel GraphicQualityController::CurrentQualityLevel() { return Instance().currentLevel; }

void GraphicQualityController::SetCurrentQualityLevel(QualityLevel level) { Instance().currentLevel = level; }

void GraphicQualityController::SetQuality(QualityLevel level, bool apply, bool applyExpensiveChanges) {
  // An unchanged level returns before storing or applying, even when `apply` is set.
  if (std::exchange(Instance().currentLevel, level) == level) return;
  Preferences::SetInt(QualityPrefKey, static_cast<int>(level));
  if (!apply) return;
  if (!applyExpensiveChanges) Instance().pendingExpensiveChanges = true;
  ApplyQualitySettings(applyExpensiveChanges);
}

void GraphicQualityController::IncreaseQuality(bool apply, bool applyExpensiveChanges) {
  StepQuality(+1, apply, applyExpensiveChanges);
}

void GraphicQualityController::DecreaseQuality(bool apply, bool applyExpensiveChanges) {
  StepQuality(-1, apply, applyExpensiveChanges);
}

void GraphicQualityController::ApplyQualitySettings(bool applyExpensiveChanges) {
  const QualityLevel level = CurrentQualityLevel();
  const EnginePreset& preset = kPresets.at(static_cast<std::size_t>(level));
  Screen::SetQualityPreset(preset.index, applyExpensiveChanges);
  SetResolutionFactor(preset.resolutionFactor);
  // Raised after the preset and the scale are set, so subscribers find the screen already changed.
  onQualityLevelChanged->Raise(level);
  Log::Info("Custom quality level set to {}", ToString(level));
}

void GraphicQualityController::ApplyPendingExpensiveChanges() {
  // Clearing the flag in the same step makes a second call do nothing.
  if (std::exchange(Instance().pendingExpensiveChanges, false)) ApplyQualitySettings(true);
}

AntiAliasLevel GraphicQualityController::GetAntiAliasLevel() {
  return CurrentQualityLevel() >= QualityLevel::Medium ? AntiAliasLevel::Msaa4x : AntiAliasLevel::None;
}

void GraphicQualityController::SetResolutionFactor(float factor) {
  Initialize();
  Screen::SetRenderScale(factor);  // A scale and not a size, so that it holds when a window is resized.
  const Vec2 size = Screen::Size() * factor;
  Log::Info("Screen resolution set to: {}x{}", std::lrint(size.x), std::lrint(size.y));
}

}  // namespace shelfwise
