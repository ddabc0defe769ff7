/*
 * Tries the app's link first, waits a second, and then opens the web page unless the focus was
 * lost and regained meanwhile.
 */
#include "widgets/settings/open_url_script.h"

#include "content/link_settings.h"
#include "widgets/settings/open_url_helper.h"

namespace shelfwise {
namespace {

constexpr double kAppAnswerSeconds = 1;

}  // namespace

OpenUrlScript::OpenUrlScript() : url(LinkSettings::Get().privacyPolicy), appUrl(LinkSettings::Get().communityApp) {}

void OpenUrlScript::OpenUrl() {
  if (appUrl.empty()) return OpenUrlHelper::OpenUrl(url);
  // Further clicks are ignored while an answer is pending.
  if (!_clicked) OpenWithFallback();
}

Task<> OpenUrlScript::OpenWithFallback() {
  _clicked = true;
  OpenUrlHelper::OpenUrl(appUrl);
  co_await RealSeconds(kAppAnswerSeconds);
  if (!_leftApp) OpenUrlHelper::OpenUrl(url);
  _clicked = false;
  _leftApp = false;
}

void OpenUrlScript::OnApplicationFocus(bool focused) {
  // Losing the focus stores false and regaining it true. Changes without a pending link don't
  // count.
  if (_clicked) _leftApp = focused;
}

}  // namespace shelfwise
