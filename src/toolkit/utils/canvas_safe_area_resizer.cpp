/*
 * Fits the anchors once in Awake, then lets the first live resizer poll the screen for all of
 * them. The list and the last seen values are shared by the whole run. A new safe area refits
 * every listed resizer, while a new orientation or size raises the signal.
 */
#include "toolkit/utils/canvas_safe_area_resizer.h"

#include <utility>

#include "engine/device.h"
#include "engine/interface/rect_transform.h"
#include "engine/screen.h"
#include "engine/service.h"

namespace shelfwise {
namespace {

/// Made by the first resizer of the run, from the screen as it is then.
struct Watch {
  std::vector<Ref<CanvasSafeAreaResizer>> helpers;
  // Without a Device service the run counts as not mobile, and orientation is not watched.
  bool isMobile = FindService<Device>() && Service<Device>().Info().IsMobile();
  ScreenOrientation lastOrientation = Screen::Orientation();
  Vec2 lastResolution = Screen::Size();
  Rect lastSafeArea = Screen::SafeArea();
};
const RunLocal<Watch> watch;
const RunLocal<Signal<>> resolutionOrOrientationChanged;

// Stores the new value while comparing, so a change is reported once.
template <class T>
bool Changed(T& last, const T& now) {
  return std::exchange(last, now) != now;
}

const CanvasSafeAreaResizer* FirstLiveHelper() {
  for (const auto& helper : watch->helpers) {
    if (helper->IsLive()) return helper.Get();
  }
  return nullptr;
}

}  // namespace

Signal<>& CanvasSafeAreaResizer::OnResolutionOrOrientationChanged() { return *resolutionOrOrientationChanged; }

void CanvasSafeAreaResizer::Awake() {
  watch->helpers.emplace_back(this);
  ApplySafeArea();
}

// Leaving the list hands the watching to the next live resizer.
void CanvasSafeAreaResizer::OnDestroy() { std::erase(watch->helpers, Ref(this)); }

void CanvasSafeAreaResizer::Update() {
  if (FirstLiveHelper() != this) return;  // One watches for all, and a hidden overlay's is never updated.

  if (watch->isMobile && Changed(watch->lastOrientation, Screen::Orientation())) {
    // Taking the new size here keeps the last check from raising the signal again for the same
    // turn.
    watch->lastResolution = Screen::Size();
    resolutionOrOrientationChanged->Raise();
  }
  if (Changed(watch->lastSafeArea, Screen::SafeArea())) {
    for (const auto& helper : watch->helpers) helper->ApplySafeArea();
  }
  if (Changed(watch->lastResolution, Screen::Size())) resolutionOrOrientationChanged->Raise();
}

void CanvasSafeAreaResizer::ApplySafeArea() {
  if (!safeAreaTransform) return;
  const Rect area = Screen::SafeArea();
  // Anchors are fractions of the screen: a safe area from y 100 to 2300 on a height of 2400 gives
  // about 0.042 to 0.958.
  safeAreaTransform->SetAnchors(area.min / Screen::Size(), area.max / Screen::Size());
}

void CanvasSafeAreaResizer::Reset() {
  const auto children = Object().Children();
  safeAreaTransform = children.empty() ? nullptr : children.front()->Get<RectTransform>();
}

}  // namespace shelfwise
