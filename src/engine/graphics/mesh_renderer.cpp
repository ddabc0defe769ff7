/*
 * Sends each visible slot of a renderer to the render queue as a style, which decides what can
 * share a draw call, and an instance, which holds what may differ. Colours, overrides included, go
 * into the instance and so do not split a batch.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/graphics/mesh.h"
#include "engine/graphics/render_queue.h"
#include "engine/scene_object.h"

namespace shelfwise {

Color MeshRenderer::ShownColor(ShaderProperty property, int slot) const {
  return GetPropertyBlock(slot).GetColor(property).value_or(GetMaterial(slot).GetColor(property));
}

void MeshRenderer::Submit(RenderQueue& queue) const {
  const Mat4& transform = Object().WorldMatrix();
  for (int slot = 0; slot < MaterialCount(); ++slot) {
    const Mesh* mesh = GetMesh(slot);
    // Tested before `MainTexture`, so a slot out of sight does not cause its texture to be made.
    if (!mesh || !queue.Sees(transform, mesh->Center(), mesh->Size())) continue;
    const Material& material = GetMaterial(slot);
    const Color color = ShownColor(ShaderProperty::Color, slot);
    // An opaque material is drawn even at alpha 0, as its alpha does not count.
    if (material.transparent && color.a <= 0) continue;

    const Color specular = ShownColor(ShaderProperty::SpecularColor, slot);
    // glm stores columns, so the columns of the transpose are the rows that the instance needs.
    const Mat4 rows = glm::transpose(transform);
    const MeshStyle style{.mesh = mesh,
                          .texture = material.MainTexture(),
                          .lit = material.lit,
                          .transparent = material.transparent,
                          .mirrored = glm::determinant(glm::mat3(transform)) < 0};
    const MeshInstance instance{.transformRows = {rows[0], rows[1], rows[2]},
                                .color = color,
                                .specular = {specular.r, specular.g, specular.b},
                                .vertexColorWeight = material.vertexColors ? 1.0F : 0.0F,
                                .uvRect = {0, 1, material.tiling.x, -material.tiling.y}};
    queue.AddMesh(style, instance, transform[3], foreground);
  }
}

}  // namespace shelfwise
