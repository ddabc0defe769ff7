#include "engine/preferences.h"

#include <utility>

#include "engine/log.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

struct State {
  State() {
    if (auto* backend = FindService<PreferenceBackend>()) values = backend->ReadAll();
  }
  PreferenceBackend::Values values;
  PreferenceBackend::Changes unsaved;
  bool failing = false;
};
const RunLocal<State> state;

}  // namespace

const PreferenceValue* Preferences::Find(std::string_view key) {
  const auto entry = state->values.find(key);
  return entry == state->values.end() ? nullptr : &entry->second;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  const auto* value = std::get_if<int>(Find(key));
  return value ? *value : defaultValue;
}

float Preferences::GetFloat(std::string_view key, float defaultValue) {
  if (const auto* whole = std::get_if<int>(Find(key))) return static_cast<float>(*whole);
  const auto* value = std::get_if<float>(Find(key));
  return value ? *value : defaultValue;
}

std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
  const auto* value = std::get_if<std::string>(Find(key));
  return value ? *value : std::string(defaultValue);
}

void Preferences::Set(std::string_view key, PreferenceValue value) {
  if (const auto* old = Find(key); old && *old == value) return;
  state->unsaved[std::string(key)] = value;
  state->values[std::string(key)] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const std::string name(key);
  if (state->values.erase(name) > 0) state->unsaved[name] = std::nullopt;
}

void Preferences::DeleteAll() {
  for (const auto& [key, value] : std::exchange(state->values, {})) state->unsaved[key] = std::nullopt;
}

void Preferences::Save() {
  auto* backend = FindService<PreferenceBackend>();
  if (!backend || state->unsaved.empty()) return;
  try {
    backend->Write(state->unsaved);
    state->unsaved.clear();
    state->failing = false;
  } catch (const std::exception& error) {
    // Once for each spell of failures: the game saves many times a second.
    if (!std::exchange(state->failing, true)) Log::Error("Cannot save the preferences: {}", error.what());
  }
}

}  // namespace shelfwise
