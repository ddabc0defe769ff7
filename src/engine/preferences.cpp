/*
 * Serves reads from a copy of the stored values and gathers changes until a save hands them to the
 * backend together. A change updates both the copy and the waiting set, so it can be read at once.
 * While a batch is open, the first change to a key also notes its earlier state. The end of the
 * outermost batch either saves what waits or puts those states back.
 */
#include "engine/preferences.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

/// What a key held before the open batch first changed it, so that a dropped batch can put it back.
struct Before {
  std::optional<PreferenceValue> value;
  /// Its change that waited for a save then, if any.
  std::optional<std::optional<PreferenceValue>> unsaved;
};

struct State {
  State() {
    if (auto* backend = FindService<PreferenceBackend>()) values = backend->ReadAll();
  }
  PreferenceBackend::Values values;
  PreferenceBackend::Changes unsaved;
  bool failing = false;

  int batchDepth = 0;
  bool batchDropped = false;
  std::map<std::string, Before, std::less<>> batchBefore;
  std::vector<void (*)()> afterCommit;
};
const RunLocal<State> state;

/// Remembers the key as it was, the first time the open batch changes it.
void NoteBeforeChange(const std::string& key) {
  // If a batch sets a key from 5 to 7 and then to 9, only the 5 is noted, which is what a dropped
  // batch must restore.
  if (state->batchDepth == 0 || state->batchBefore.contains(key)) return;
  Before before;
  if (const auto value = state->values.find(key); value != state->values.end()) before.value = value->second;
  // The outer optional tells whether a change waited at all, the inner one whether it was a
  // deletion.
  if (const auto change = state->unsaved.find(key); change != state->unsaved.end()) before.unsaved = change->second;
  state->batchBefore.emplace(key, std::move(before));
}

void PutBack(const std::map<std::string, Before, std::less<>>& keys) {
  for (const auto& [key, before] : keys) {
    if (before.value) {
      state->values.insert_or_assign(key, *before.value);
    } else {
      state->values.erase(key);
    }
    if (before.unsaved) {
      state->unsaved.insert_or_assign(key, *before.unsaved);
    } else {
      state->unsaved.erase(key);
    }
  }
}

void EndBatch() {
  // Both are emptied before anything else runs, so that an action that opens a batch starts with
  // nothing noted.
  const auto before = std::exchange(state->batchBefore, {});
  const auto actions = std::exchange(state->afterCommit, {});
  if (std::exchange(state->batchDropped, false)) {
    // Changes that waited from before the batch stay waiting for the next save.
    PutBack(before);
    Log::Error("A change of {} stored keys was cut short by an error: none of it is stored.", before.size());
    return;
  }
  Preferences::Save();
  for (void (*action)() : actions) Guarded(action);  // A destructor lets nothing out.
}

}  // namespace

const PreferenceValue* Preferences::Find(std::string_view key) {
  const auto entry = state->values.find(key);
  return entry == state->values.end() ? nullptr : &entry->second;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
  // `std::get_if` answers null for a null pointer as it does for another type, so both cases give
  // the default.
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
  // An equal value leaves nothing to store. The type counts too: an integer 1 replaces a float 1.
  if (const auto* old = Find(key); old && *old == value) return;
  const std::string name(key);
  NoteBeforeChange(name);
  state->unsaved[name] = value;
  state->values[name] = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
  const std::string name(key);
  if (!state->values.contains(name)) return;
  NoteBeforeChange(name);
  state->values.erase(name);
  state->unsaved[name] = std::nullopt;
}

void Preferences::DeleteAll() {
  // The notes must be taken before the copy is emptied, since they read the old values from it.
  for (const auto& [key, value] : state->values) NoteBeforeChange(key);
  for (const auto& [key, value] : std::exchange(state->values, {})) state->unsaved[key] = std::nullopt;
}

void Preferences::Save() {
  auto* backend = FindService<PreferenceBackend>();
  if (!backend || state->unsaved.empty() || state->batchDepth > 0) return;
  try {
    backend->Write(state->unsaved);
    // Reached only when the write raised nothing; otherwise the changes stay for the next try.
    state->unsaved.clear();
    state->failing = false;
  } catch (const std::exception& error) {
    // Once for each spell of failures: the game saves many times a second.
    if (!std::exchange(state->failing, true)) Log::Error("Cannot save the preferences: {}", error.what());
  }
}

// The count is kept so that a batch opened while an exception is already unwinding can still
// commit: 1 before and 1 at the end means no new error.
PreferenceBatch::PreferenceBatch() : exceptionsBefore(std::uncaught_exceptions()) { ++state->batchDepth; }

PreferenceBatch::~PreferenceBatch() {
  // One scope cut short leaves the others' change half made too.
  if (std::uncaught_exceptions() > exceptionsBefore) state->batchDropped = true;
  if (--state->batchDepth == 0) EndBatch();
}

bool PreferenceBatch::IsOpen() { return state->batchDepth > 0; }

void PreferenceBatch::AfterCommit(void (*action)()) {
  if (!IsOpen()) return action();
  if (std::ranges::find(state->afterCommit, action) == state->afterCommit.end()) state->afterCommit.push_back(action);
}

}  // namespace shelfwise
