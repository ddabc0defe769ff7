/// Opens a page in its own app, or on the web when that app does not take over.
#pragma once

#include <string>

#include "engine/component.h"

namespace shelfwise {

class OpenUrlScript : public Component {
 public:
  std::string url;
  /// Empty to go straight to the web.
  std::string appUrl;

  /// Starts with the privacy policy and the community's app link.
  OpenUrlScript();

  void OpenUrl();

 protected:
  void OnApplicationFocus(bool focused) override;

 private:
  Task<> OpenWithFallback();

  bool _clicked = false;
  /// The game lost the focus and got it back while a link was pending.
  bool _leftApp = false;
};

}  // namespace shelfwise
