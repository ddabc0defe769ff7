/// The fixture of the interface's tests: a canvas on a screen of half the reference size.
#pragma once

#include "engine/input.h"
#include "engine/interface/canvas.h"
#include "engine/interface/image.h"
#include "engine/interface/interface_system.h"
#include "engine/screen.h"
#include "tests/support/engine_test.h"

namespace shelfwise {

class InterfaceTest : public EngineTest {
 protected:
  static constexpr Vec2 kMiddle{270, 480};

  InterfaceTest() {
    Screen::Resize(540, 960);
    canvas = NewObject("Canvas").Add<Canvas>();
  }

  static RectTransform& AddRect(const Component& parent, Vec2 size, Vec2 position = {0, 0}, std::string name = "Rect") {
    auto& rect = parent.Object().AddChild(std::move(name)).Add<RectTransform>();
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return rect;
  }

  /// An element on a plain image.
  template <class T>
  static T& AddSolid(const Component& parent, Vec2 size, Vec2 position = {0, 0}, std::string name = "Solid") {
    SceneObject& object = AddRect(parent, size, position, std::move(name)).Object();
    object.Add<Image>();
    return object.GetOrAdd<T>();
  }

  /// Touches the first point, moves through the others and lifts.
  void Touch(std::initializer_list<Vec2> points) {
    Input::Press(0, *points.begin());
    for (const Vec2& point : points) {
      Input::Move(0, point);
      Frames();
    }
    Input::Release(0);
    Frames(2);
  }

  static QuadList Draw() {
    QuadList world;
    QuadList screen;
    DrawCanvases(world, screen);
    return screen;
  }

  Ref<Canvas> canvas;
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(Vec2(arg), Vec2(x, y)) < 0.05F;
}

}  // namespace shelfwise
