/// Shows an unlit picture in the world, centred on its object and in its x-y plane.
#pragma once

#include "engine/color.h"
#include "engine/graphics/picture.h"
#include "engine/graphics/quad_list.h"
#include "engine/graphics/renderer.h"

namespace shelfwise {

/// Turn the object 90 degrees about x to lay the picture on a floor. Give it its measures by `size` and keep the
/// object's scale for animation: the picture is then as sharp as the screen.
class SpriteRenderer : public QuadRenderer {
 public:
  explicit SpriteRenderer(Picture picture = {}, Vec2 size = Vec2(1)) : picture(std::move(picture)), size(size) {}

  Picture picture;  ///< None shows nothing.
  Vec2 size;
  Color color = kWhite;
  Blend blend = Blend::Alpha;

 private:
  void Submit(RenderQueue& queue) const override;
  void Draw(QuadList& list, float pixelsPerUnit) const override;
};

}  // namespace shelfwise
