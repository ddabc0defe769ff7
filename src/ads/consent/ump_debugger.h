/// Debug aids that keep a list of consent test devices. The mediation SDK's form does not read it.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace shelfwise {

class TextField;

/// The panel that edits the list.
class UMPDebugger : public Component {
 public:
  static constexpr auto kTemplatePath = "UMPDeviceIdInput";
  /// The ids, with commas between them.
  static constexpr auto kPreferenceKey = "DeviceIdDebug";

  Ref<TextField> inputField;

  static std::vector<std::string> GetSavedDeviceIdDebugList();

  /// Stores the field's text and closes the panel.
  void SetDeviceId();
  /// Only closes the panel.
  void Reset();

 protected:
  void Start() override;
};

class ButtonShowDebugMenu : public Component {
 public:
  void ShowDebugMenu();
};

class RemoteConfigDeviceId {
 public:
  /// Once the fetch has succeeded, replaces the list by the remote text of `key`, unless that is empty.
  static void LoadRemoteDeviceIds(const std::string& key);
};

}  // namespace shelfwise
