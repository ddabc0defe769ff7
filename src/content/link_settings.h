/// The mail and web addresses that the game opens, from assets/Links.json.
#pragma once

#include <string>
#include <string_view>

#include "engine/json.h"

namespace shelfwise {

struct LinkSettings {
  std::string supportMail;
  std::string privacyPolicy;
  std::string communityPage;
  /// Opens the community page in the social network's own app.
  std::string communityApp;

  /// All empty, and logged, when the asset is missing.
  static const LinkSettings& Get();
  static LinkSettings FromJson(const Json& json, std::string_view name);

  static void Fields(auto& self, auto&& field) {
    field("supportMail", self.supportMail);
    field("privacyPolicy", self.privacyPolicy);
    field("communityPage", self.communityPage);
    field("communityApp", self.communityApp);
  }
};

}  // namespace shelfwise
