/// The surface the game is shown on, and how well it is drawn.
#pragma once

#include <optional>

#include "engine/math.h"

namespace shelfwise {

enum class ScreenOrientation { Portrait, LandscapeLeft };

class Screen {
 public:
  /// In pixels, whatever the render scale.
  static int Width();
  static int Height();
  static Vec2 Size();
  static ScreenOrientation Orientation();
  /// The part that no notch or system bar covers, in pixels from the bottom left.
  static Rect SafeArea();
  /// For the host. No safe area means the whole screen.
  static void Resize(int width, int height, std::optional<Rect> safeArea = std::nullopt);

  /// The share of the screen's width and height that is drawn and then stretched to fill it.
  static float RenderScale();
  static void SetRenderScale(float scale);

  /// From 0 to 3. A change of multisampling is costly, and waits for a call that allows it.
  static int QualityPreset();
  static void SetQualityPreset(int preset, bool applyCostlyChanges = true);
  /// Samples for each pixel; 0 for no multisampling.
  static int Multisampling();
  /// Holds until a preset is next applied in full.
  static void SetMultisampling(int samples);

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace shelfwise
