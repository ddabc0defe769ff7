/*
 * Loads the game's links through the resource cache and falls back to an empty record.
 */
#include "content/link_settings.h"

#include "engine/resources.h"
#include "toolkit/records/record_reader.h"

namespace shelfwise {

const LinkSettings& LinkSettings::Get() {
  // Static, so that the reference returned for a missing asset stays valid.
  static const LinkSettings none;
  const LinkSettings* settings = Resources::Load<LinkSettings>("Links");
  return settings ? *settings : none;
}

LinkSettings LinkSettings::FromJson(const Json& json, std::string_view /*name*/) {
  return ReadRecord<LinkSettings>(json);
}

}  // namespace shelfwise
