/// The stack of live screens, and the only way to open and close one.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/color.h"
#include "engine/signal.h"
#include "engine/task.h"
#include "toolkit/screen_stack/controller.h"

namespace shelfwise {

class ManagerObject;

/// A screen comes up on a later frame than the call that asks for it. A name with no scene is logged and changes
/// nothing.
class Manager {
 public:
  /// Replaces the whole stack by a main screen, behind a fade. Popups go without `OnHidden` or their callbacks, and
  /// screens that were asked for but have not come up yet never do.
  static void Load(const std::string& sceneName, std::any data = {});
  /// The same with progress reports. `onSceneLoaded` runs when the scene is ready and the extra wait is over.
  static Task<> LoadAsync(std::string sceneName, std::any data = {}, Callback<> onSceneLoaded = {},
                          Callback<void(float)> onProgressUpdate = {}, int minimumLoadTimeMilisec = 0);
  /// Opens a popup on top.
  static void Add(const std::string& sceneName, std::any data = {}, Callback<> onShown = {}, Callback<> onHidden = {});
  /// Hides and unloads a popup. Closing one twice is logged as an error, but it is hidden only once.
  static void Close(const Ref<Controller>& sender);

  /// Null when the stack is empty.
  static Controller* TopController();
  static Controller* MainController();
  /// From bottom to top.
  static std::vector<Controller*> Stack();

  /// In seconds of real time; 0 turns fades off.
  static float SceneFadeDuration();
  static void SetSceneFadeDuration(float seconds);
  /// Of the dimming under each popup.
  static Color ShieldColor();
  static void SetShieldColor(Color color);
  static ManagerObject& Object();

  /// A main screen's load has started; gets its scene name.
  static Signal<const std::string&>& OnSceneLoadStart();
  /// A main screen has registered.
  static Signal<Controller&>& OnSceneLoaded();
  /// A popup has registered.
  static Signal<Controller&>& OnSceneAdded();
  /// A popup has been hidden and is about to be unloaded.
  static Signal<Controller&>& OnSceneHidden();

 private:
  friend class Controller;
  friend class ManagerObject;

  static void Register(Controller& screen);
  static void OnShown(Controller& screen);
  static void OnHidden(Controller& screen);
  static void OnFadedOut();
  static void OnFadedIn();
};

}  // namespace shelfwise
