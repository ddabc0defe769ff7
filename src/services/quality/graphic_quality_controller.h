/// Chooses the graphics quality for the device, remembers it and applies it.
#pragma once

#include "engine/run_local.h"
#include "engine/signal.h"
#include "services/quality/quality_level.h"

namespace shelfwise {

/// The first use of any operation loads the stored level, or chooses one, and applies it.
class GraphicQualityController {
 public:
  static constexpr auto QualityPrefKey = "CustomQualityLevel";

  static void Initialize();
  static GraphicQualityController& Instance();
  /// Raised each time a level is applied.
  static Signal<QualityLevel>& OnQualityLevelChanged();

  static QualityLevel CurrentQualityLevel();
  /// Neither stores nor applies it.
  static void SetCurrentQualityLevel(QualityLevel level);

  /// Stores the level. Applying it without the costly changes, which would make play hitch, leaves those for
  /// `ApplyPendingExpensiveChanges`.
  static void SetQuality(QualityLevel level, bool apply = false, bool applyExpensiveChanges = true);
  static void IncreaseQuality(bool apply = false, bool applyExpensiveChanges = true);
  static void DecreaseQuality(bool apply = false, bool applyExpensiveChanges = true);
  static void ApplyQualitySettings(bool applyExpensiveChanges = true);
  static void ApplyPendingExpensiveChanges();

  static AntiAliasLevel GetAntiAliasLevel();
  /// Draws at that share of the screen's width and height.
  static void SetResolutionFactor(float factor);

 private:
  friend class RunLocal<GraphicQualityController>;
  GraphicQualityController() = default;
  static void Load();

  QualityLevel currentLevel = QualityLevel::VeryLow;
  bool loaded = false;
  bool pendingExpensiveChanges = false;
};

}  // namespace shelfwise
