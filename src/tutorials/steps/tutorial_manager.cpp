/*
 * Counts completions by tutorial id, decides whether a tutorial may show, and holds the flag that
 * admits one at a time. A showing runs from CanShowTutorial through OnShowTutorial to either
 * CompleteTutorial or OnTutorialEndUnexpected, and both ends clear the flag. Counts live in the
 * stored record and in a cache that answers the queries, so a change to one has to reach the
 * other.
 */
#include "tutorials/steps/tutorial_manager.h"

#include <map>

#include "engine/preferences.h"
#include "engine/resources.h"
#include "engine/run_local.h"
#include "toolkit/records/ordered_map.h"
#include "toolkit/records/record_writer.h"
#include "toolkit/records/stored_record.h"
#include "tutorials/steps/scriptable_tutorial_data.h"

namespace shelfwise {
namespace {

constexpr const char* kProgressKey = "TUTORIAL_PROGRESS";

struct TutorialProgress {
  /// Completions by id.
  OrderedMap<int> finishedTutorials;

  static void Fields(auto& self, auto&& field) { field("finishedTutorials", self.finishedTutorials); }
};

struct Store {
  Store() { Load(); }

  void Load() {
    auto stored = LoadStoredRecord<TutorialProgress>(kProgressKey);
    // With no stored record this also writes an empty one at once.
    if (!stored) return Reset();
    data = std::move(*stored);
  }

  // Clears the cache with the record, since HasSeenTutorial would go on answering from old counts.
  // The showing flag and the active displays are left as they are.
  void Reset() {
    data = {};
    cacheHasSeenTutorial.clear();
    Save();
  }

  void Save() const {
    Preferences::SetString(kProgressKey, WriteRecord(data));
    Preferences::Save();
  }

  TutorialProgress data;
  std::map<std::string, int> cacheHasSeenTutorial;
  std::map<std::string, Ref<SceneObject>> activeTutorials;
  bool isShowing = false;
  Signal<const TutorialData&> onCompleteTutorial;
};
const RunLocal<Store> store;

}  // namespace

void TutorialManager::Load() { store->Load(); }
void TutorialManager::Save() { store->Save(); }
void TutorialManager::ResetData() { store->Reset(); }

bool TutorialManager::HasSeenTutorial(const TutorialData& tutorial) {
  return HasSeenTutorial(tutorial.Id(), tutorial.repeatTimes);
}

bool TutorialManager::HasSeenTutorial(const std::string& id, int times) {
  const int* stored = store->data.finishedTutorials.Find(id);
  // Only the first query for an id takes the stored count; try_emplace leaves an existing entry
  // alone. With repeatTimes 2, a count of 1 is not yet seen and 2 is. A times of 0 is met without
  // any completion.
  const auto cached = store->cacheHasSeenTutorial.try_emplace(id, stored ? *stored : 0).first;
  return cached->second >= times;
}

bool TutorialManager::CanShowTutorial(const TutorialData& tutorial) {
  if (store->isShowing) {
    Log::Warning("A tutorial is already being shown");
    return false;
  }
  for (const std::string& path : tutorial.requireTutorials) {
    const auto* required = Resources::Load<ScriptableTutorialData>(path);
    // A required tutorial must reach its own repeatTimes, and a path that does not load blocks
    // this tutorial as well.
    if (!required || !HasSeenTutorial(required->tutorialData)) return false;
  }
  return !HasSeenTutorial(tutorial);
}

void TutorialManager::CompleteTutorial(const TutorialData& tutorial) {
  if (HasSeenTutorial(tutorial)) return;
  // Raises the stored count and copies it to the cache, which would otherwise keep answering with
  // the old number.
  store->cacheHasSeenTutorial[tutorial.id] = ++store->data.finishedTutorials[tutorial.id];
  store->activeTutorials.erase(tutorial.id);
  if (tutorial.saveOnDone) Save();
  // Cleared before the signal, so that a listener can show another tutorial straight away.
  store->isShowing = false;
  store->onCompleteTutorial.Raise(tutorial);
}

void TutorialManager::OnShowTutorial(const TutorialData& tutorial, const ITutorialDisplay& display) {
  store->isShowing = true;
  Ref<SceneObject>& entered = store->activeTutorials[tutorial.Id()];
  // An object that is still alive keeps its place; only an empty entry takes the new display.
  if (!entered) entered = display.GetTransform();
}

// Neither counts a completion nor removes the active entry, so the same tutorial may show again.
void TutorialManager::OnTutorialEndUnexpected() { store->isShowing = false; }
bool TutorialManager::IsShowing() { return store->isShowing; }

ITutorialDisplay* TutorialManager::ActiveDisplay(const std::string& id) {
  const auto entry = store->activeTutorials.find(id);
  // The entry can outlast its object when a display was cut short, hence the second test.
  return entry != store->activeTutorials.end() && entry->second ? entry->second->Get<ITutorialDisplay>() : nullptr;
}

Signal<const TutorialData&>& TutorialManager::OnCompleteTutorial() { return store->onCompleteTutorial; }

}  // namespace shelfwise
