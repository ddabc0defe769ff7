/*
 * Edits and reads a comma-separated list of device ids kept under one preference key. The panel
 * shows and stores the raw text; it is split only when the list is asked for. A remote value can
 * overwrite the same key.
 */
#include "ads/consent/ump_debugger.h"

#include "engine/interface/text_field.h"
#include "engine/preferences.h"
#include "engine/template.h"
#include "services/remote_config/firebase_remote_config_helper.h"

namespace shelfwise {

std::vector<std::string> UMPDebugger::GetSavedDeviceIdDebugList() {
  // Starts with one empty id so that back() is valid from the first character. "a,b" gives two
  // ids, "a," gives "a" and an empty one, and an empty preference gives a single empty id.
  std::vector<std::string> ids(1);
  for (const char c : Preferences::GetString(kPreferenceKey)) {
    if (c == ',') {
      ids.emplace_back();
    } else {
      ids.back() += c;
    }
  }
  return ids;
}

void UMPDebugger::Start() { inputField->SetText(Preferences::GetString(kPreferenceKey)); }

void UMPDebugger::SetDeviceId() {
  Preferences::SetString(kPreferenceKey, inputField->GetText());
  Log::Error("UMP Debugger only support Google UMP.");
  Object().Destroy();
}

void UMPDebugger::Reset() { Object().Destroy(); }

void ButtonShowDebugMenu::ShowDebugMenu() { Template::Load(UMPDebugger::kTemplatePath).Instantiate(); }

void RemoteConfigDeviceId::LoadRemoteDeviceIds(const std::string& key) {
  const auto onFetched = [key](bool success) {
    if (!success) return;
    // The empty fallback leaves the stored list as it is.
    const std::string ids = FirebaseRemoteConfigHelper::GetString(key, "");
    if (!ids.empty()) Preferences::SetString(UMPDebugger::kPreferenceKey, ids);
  };
  FirebaseRemoteConfigHelper::CheckAndHandleFetchConfig({kNoOwner, onFetched});
}

}  // namespace shelfwise
