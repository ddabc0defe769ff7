/// Logs a fixed event or screen view when its object starts.
#pragma once

#include <string>

#include "engine/component.h"

namespace shelfwise {

class LogFirebaseOnStart : public Component {
 public:
  enum class Type { LogEvent, ScreenName };

  /// The screen's name, for a screen view.
  std::string eventName = "Unset";
  Type m_Type = Type::LogEvent;
  std::string screenClass = "Main";

 protected:
  void Start() override;
};

}  // namespace shelfwise
