/// Analytics events that say at which stage, and in which session, something happened.
#pragma once

#include <string_view>

#include "platform/analytics.h"

namespace shelfwise {

class Controller;

/// The stage goes as text, followed by the session's number and then `more`.
void LogAttemptEvent(std::string_view name, int stageNumber, const AnalyticsParameters& more = {});
/// The stored current stage goes as an integer. A `{0}` in the name is filled with the popup's scene name.
void LogPopupEvent(std::string_view nameFormat, const Controller& popup);

}  // namespace shelfwise
