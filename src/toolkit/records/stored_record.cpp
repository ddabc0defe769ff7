/*
 * Fetches record texts from the preference store and moves unreadable ones to a spare key, which
 * frees the original key for new defaults.
 */
#include "toolkit/records/stored_record.h"

#include <fmt/format.h>

#include "engine/log.h"
#include "engine/preferences.h"

namespace shelfwise {

std::string GetStoredText(std::string_view key) {
  const PreferenceValue* value = Preferences::Find(key);
  if (value && !std::holds_alternative<std::string>(*value)) throw RecordError("expected a text");
  return Preferences::GetString(key);
}

void SetAsideUnreadable(std::string_view key, std::string_view reason) {
  std::string asideKey = std::string(key) + ".unreadable";
  // With "save.unreadable" and "save.unreadable-2" taken, the copy goes to "save.unreadable-3".
  for (int n = 2; Preferences::HasKey(asideKey); ++n) asideKey = fmt::format("{}.unreadable-{}", key, n);
  // The copy has to be made before the deletion, or the text would be lost.
  if (const PreferenceValue* value = Preferences::Find(key)) Preferences::Set(asideKey, *value);
  Preferences::DeleteKey(key);
  Log::Error("The stored record '{}' is unreadable and was set aside as '{}': {}", key, asideKey, reason);
}

}  // namespace shelfwise
