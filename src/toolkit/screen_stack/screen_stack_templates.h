/// The templates that the screen stack makes its lasting objects from.
#pragma once

namespace shelfwise {

inline constexpr const char* kManagerObjectPath = "ScenesManager/ManagerObject";
inline constexpr const char* kPersistentEventSystemPath = "ScenesManager/PersistentEventSystem";

/// The fade and the input shield cover every screen. Only what must stay usable during them sorts higher.
inline constexpr int kScreenShieldSortOrder = 1000;

/// Call it before the first screen comes up.
void RegisterScreenStackTemplates();

}  // namespace shelfwise
