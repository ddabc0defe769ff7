/// Reports each change of a settings switch to analytics.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class FirebaseSettingLogger : public Component {
 public:
  void LogSettingSfxChange(bool on);
  void LogSettingMusicChange(bool on);
  void LogSettingHapticChange(bool on);
  void LogSettingHintChange(bool on);
  void LogSettingNotiChange(bool on);
};

}  // namespace shelfwise
