/// Shows a loading overlay above every screen, and hides it again.
#pragma once

#include <string>

#include "engine/callback.h"

namespace shelfwise {

/// An overlay is named by its template's path, made once and kept for the run.
class LoadingAnywhere {
 public:
  static constexpr const char* kDefaultPath = "LoadingScreen";
  /// Shown while an advertisement loads.
  static constexpr const char* kAdPath = "LoadingScreen_ad";

  /// Makes the overlay ahead of its first showing.
  static void Init(const std::string& path = kDefaultPath);
  static void Show(const std::string& path = kDefaultPath);
  /// An empty path means the overlay shown last. `onHide` runs when it has disappeared, or at once when there is none.
  static void Hide(const std::string& path = {}, Callback<> onHide = {});

  /// Whether an overlay was shown and not yet asked to hide.
  static bool Loading();
  /// The game seconds that an overlay with no minimum of its own stays visible.
  static float MinimumLoadTime();
  static void SetMinimumLoadTime(float seconds);
};

}  // namespace shelfwise
