/*
 * Plays the purchase sound and logs the event under the name exactly as given, so callers fill in
 * placeholders such as the skin's id first.
 */
#include "screens/shop/shop_receipt.h"

#include "services/analytics/firebase_manager.h"
#include "services/analytics/tracking_parameter.h"
#include "services/session/app_session.h"
#include "toolkit/audio/audio_manager.h"

namespace shelfwise {

void AnnounceAcquisition(std::string_view eventName) {
  AudioManager::Instance().PlaySfx("purchase");
  FirebaseManager::LogEvent(eventName, TrackingParameter::session_number, AppSession::GetSessionNumber());
}

}  // namespace shelfwise
