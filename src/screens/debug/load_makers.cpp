/*
 * Gives the test bench its load and its measure: random copies of a template, a count of objects
 * refreshed in every update, and a fixed target frame rate.
 */
#include "screens/debug/load_makers.h"

#include "engine/interface/text.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/screen.h"

namespace shelfwise {
namespace {

constexpr int kMeasuredFrameRate = 60;

}  // namespace

void ObjectSpawner::Spawn(int count) {
  // An extent of 2.4 gives positions from -2.4 to 2.4.
  const auto within = [](float extent) { return Random::Shared().Range(-extent, extent); };
  for (int copy = 0; copy < count; ++copy) {
    // The copies become children of the spawner's object, so hiding that hides them too.
    copied.Instantiate(&Object()).SetLocalPosition({within(extents.x), within(extents.y), within(extents.z)});
  }
}

void ObjectCounter::Update() { label->SetText(fmt::format("Objects: {}", Scenes::ObjectCount())); }

void FrameRateSetter::Start() { Screen::SetTargetFrameRate(kMeasuredFrameRate); }

}  // namespace shelfwise
