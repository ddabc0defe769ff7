/*
 * Offers a sprite to the queue only with a picture, some opacity and its flat box in view, and
 * draws it as one quad.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/graphics/picture_quad.h"
#include "engine/graphics/render_queue.h"
#include "engine/scene_object.h"

namespace shelfwise {

void SpriteRenderer::Submit(RenderQueue& queue) const {
  if (picture && color.a > 0 && queue.Sees(Object().WorldMatrix(), Vec3(0), {size, 0})) queue.AddQuads(*this);
}

void SpriteRenderer::Draw(QuadList& list, float pixelsPerUnit) const {
  const Mat4& transform = Object().WorldMatrix();
  // Pixels to a unit of the picture: at 100 pixels per unit, a size of 2 and a picture 50 wide
  // give 4.
  const TextureRegion region = picture.Rasterize(pixelsPerUnit * size.x / picture.Size().x);
  list.Add({.texture = region.texture, .blend = blend, .sortOrder = BatchOrder()},
           PictureQuad(transform[3], transform[0] * size.x, transform[1] * size.y, region, color));
}

}  // namespace shelfwise
