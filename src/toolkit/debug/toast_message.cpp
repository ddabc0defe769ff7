/*
 * Creates a toast from its template under the persistent scene, fills in the text and starts its
 * timer. The button and the timer both end in `OnOkButtonClick`, which destroys the object.
 */
#include "toolkit/debug/toast_message.h"

#include "engine/interface/button.h"
#include "engine/interface/text.h"
#include "engine/scene.h"
#include "engine/template.h"

namespace shelfwise {

void ToastMessage::ShowMessage(std::string_view msg, float destroyAfterSec) {
  // Without a registered template the text still reaches the log.
  if (!Template::IsRegistered(kTemplatePath)) {
    return Log::Error("The message template '{}' is missing. Message: {}", kTemplatePath, msg);
  }
  Template::Load(kTemplatePath).Instantiate<ToastMessage>(&Scenes::Persistent().Root()).Setup(msg, destroyAfterSec);
}

void ToastMessage::Awake() {
  if (auto* button = Object().GetInChildren<Button>()) button->onClick.Subscribe(this, &ToastMessage::OnOkButtonClick);
  Object().KeepAcrossScenes();
}

void ToastMessage::Setup(std::string_view str, float destroyAfterSec) {
  text->SetText(str);
  tween::Delay(*this, destroyAfterSec, {this, &ToastMessage::OnOkButtonClick}).SetRealTime();
}

void ToastMessage::OnOkButtonClick() { Object().Destroy(); }

}  // namespace shelfwise
