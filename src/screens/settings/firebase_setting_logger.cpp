/*
 * Maps each settings switch to a pair of analytics events, one for on and one for off, so the
 * state travels in the event's name and needs no parameter. The methods share one signature, which
 * lets the settings rows hold them as member pointers and call the right one on a tap.
 */
#include "screens/settings/firebase_setting_logger.h"

#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_name.h"

namespace shelfwise {

void FirebaseSettingLogger::LogSettingSfxChange(bool on) {
  FirebaseManager::LogEvent(on ? TrackingName::Setting_Sfx_On : TrackingName::Setting_Sfx_Off);
}

void FirebaseSettingLogger::LogSettingMusicChange(bool on) {
  FirebaseManager::LogEvent(on ? TrackingName::Setting_Music_On : TrackingName::Setting_Music_Off);
}

void FirebaseSettingLogger::LogSettingHapticChange(bool on) {
  FirebaseManager::LogEvent(on ? TrackingName::Setting_Haptic_On : TrackingName::Setting_Haptic_Off);
}

void FirebaseSettingLogger::LogSettingHintChange(bool on) {
  FirebaseManager::LogEvent(on ? TrackingName::Setting_Hint_On : TrackingName::Setting_Hint_Off);
}

void FirebaseSettingLogger::LogSettingNotiChange(bool on) {
  FirebaseManager::LogEvent(on ? TrackingName::Setting_Noti_On : TrackingName::Setting_Noti_Off);
}

}  // namespace shelfwise
