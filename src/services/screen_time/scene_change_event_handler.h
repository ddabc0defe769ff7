/// The screen-time tracker: one analytics event for each stay on a tracked screen.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/callback.h"
#include "engine/component.h"
#include "services/screen_time/tracking_event.h"

namespace shelfwise {

/// Follows the main screens by itself; the home screen reports its tabs. Popups are not tracked.
class SceneChangeEventHandler : public Component {
 public:
  /// Made when there is none.
  static SceneChangeEventHandler& Instance();
  /// The slot that the in-house ad manager fills. An advertisement takes the focus without the player having left.
  static Callback<bool()>& IsAdShowing();

  /// Ends the stay on the current screen and begins one on `sceneName`.
  void SetCurrentScene(std::string_view sceneName);

 protected:
  void Start() override;
  void OnApplicationFocus(bool focused) override;

 private:
  SceneTrackingEvent* GetSceneTrackingEvent(std::string_view sceneName);
  void EndCurrentStay();

  std::map<std::string, SceneTrackingEvent, std::less<>> records;
  SceneTrackingEvent* previous = nullptr;
  SceneTrackingEvent* current = nullptr;
};

}  // namespace shelfwise
