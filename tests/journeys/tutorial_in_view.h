/// Checks that a tutorial step which asks for a tap shows what it asks for, at window shapes from 9:21 to 21:9.
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interface/button.h"
#include "engine/interface/cut_out.h"
#include "engine/interface/rect_transform.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/screen.h"
#include "screens/tutorial/objects/control_marker.h"
#include "tools/drive/driver.h"

namespace shelfwise::tutorial_in_view {

struct Shape {
  int width;
  int height;
};

/// Tall phones, a phone, a tablet, desktop windows and a wide monitor.
inline constexpr Shape kShapes[] = {{540, 1260}, {540, 960}, {768, 1024}, {1280, 720}, {1920, 1080}, {2520, 1080}};

/// The button that the showing tutorial asks the player to tap, if it asks for one.
inline const SceneObject* PointedAt() {
  const auto* marker = Scenes::FindComponent<ControlMarker>();
  const SceneObject* target = marker ? marker->target.Get() : nullptr;
  return target && target->ActiveInHierarchy() && target->GetInChildren<Button>() ? target : nullptr;
}

inline std::vector<Rect> DialogsShown() {
  std::vector<Rect> dialogs;
  for (const Scene* scene : Scenes::All()) {
    for (const RectTransform* rect : scene->Root().GetAllInChildren<RectTransform>()) {
      if (rect->Object().Name() == "Dialog" && rect->Object().ActiveInHierarchy())
        dialogs.push_back(rect->ScreenRect());
    }
  }
  return dialogs;
}

/// The pointed-at control is whole on the screen, stands in a hole of the veil, and no dialog covers any of it.
inline void ExpectTargetInView(const std::string& where) {
  SCOPED_TRACE(where);
  const SceneObject* target = PointedAt();
  ASSERT_TRUE(target) << "No button is pointed at";
  const Rect control = target->Get<RectTransform>()->ScreenRect();
  const Rect screen = Screen::SafeArea();
  EXPECT_TRUE(screen.Contains(control.min) && screen.Contains(control.max)) << "It is off the screen";
  bool lit = false;
  for (const Ref<CutOut>& hole : CutOut::All()) {
    const Rect opening = hole->OnScreen().rect;
    lit = lit || (opening.Contains(control.min) && opening.Contains(control.max));
  }
  EXPECT_TRUE(lit) << "It is under the veil";
  for (const Rect& dialog : DialogsShown()) EXPECT_FALSE(dialog.Overlaps(control)) << "The dialog covers it";
}

/// Resizes the window to each shape in turn, lets the layout settle and checks; with `shots` naming a folder, it
/// leaves a picture of each there too. It comes back to the shape it started at.
inline void ExpectTargetInViewAtEveryShape(Driver& driver, const std::string& step, const char* shots = nullptr) {
  ASSERT_TRUE(PointedAt() && PointedAt()->Name() == step) << "The tutorial does not point at " << step;
  const int width = Screen::Width();
  const int height = Screen::Height();
  for (const Shape& shape : kShapes) {
    Screen::Resize(shape.width, shape.height);
    driver.Wait(0.5);
    ExpectTargetInView(fmt::format("{} at {}x{}", step, shape.width, shape.height));
    if (shots) driver.Shot(fmt::format("{}/{}_{}x{}.png", shots, step, shape.width, shape.height));
  }
  Screen::Resize(width, height);
  driver.Wait(0.5);
}

}  // namespace shelfwise::tutorial_in_view
