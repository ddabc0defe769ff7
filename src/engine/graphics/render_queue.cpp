/*
 * Collects what the renderers want drawn for one camera and writes it, sorted, into a draw list.
 * `Fill` sets up the view first, then lets every live renderer submit itself, and flushes the
 * meshes before the quads. The collected entries are cleared at each flush, so none carries over
 * to the next fill.
 */
#include "engine/graphics/render_queue.h"

#include <algorithm>
#include <tuple>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/renderer.h"
#include "engine/live_list.h"
#include "engine/scene_object.h"

namespace shelfwise {
namespace {

/// The scale to make a picture's pixels for: coarse near 1, so that a pop or a pulse does not redraw it every frame.
float SteadyScale(const Mat4& transform) {
  // Scales from 0.6 up to 1.5 count as 1, smaller ones as 0.5, and larger ones as they are: 0.9
  // and 1.4 both give 1, while 2 stays 2. Only the x axis is measured.
  constexpr float kShrunk = 0.6F;
  constexpr float kEnlarged = 1.5F;
  const float scale = glm::length(Vec3(transform[0]));
  if (scale < kShrunk) return 0.5F;
  return scale < kEnlarged ? 1 : scale;
}

}  // namespace

void RenderQueue::Fill(DrawList& list, const Camera& camera) {
  list.clearColor = camera.backgroundColor;
  list.view = camera.View();
  list.projection = camera.Projection();
  // A point is in view when its clip x, y and z each lie between -w and w. Every plane is one of
  // these six conditions, written so that its dot product with the point is not negative inside.
  const Mat4 rows = glm::transpose(list.projection * list.view);
  frustum = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
             rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  depthPlane = glm::transpose(list.view)[2];

  for (const Renderer* renderer : LiveList<Renderer>::All()) renderer->Submit(*this);
  FlushMeshes(list);
  FlushQuads(list, camera);
}

bool RenderQueue::Sees(const Mat4& transform, Vec3 center, Vec3 size) const {
  const glm::mat3 axes(transform);
  // Half the size of the upright box around the turned one: a cube of side 2 turned 45 degrees
  // about z reaches 1.41 along x and y.
  const Vec3 extent = (glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z) / 2.0F;
  if (extent == Vec3(0)) return false;
  const Vec4 middle = transform * Vec4(center, 1);
  return std::all_of(frustum.begin(), frustum.end(), [&](const Vec4& plane) {
    // Tests the corner farthest to the inner side of each plane. A box that is wholly outside near
    // a corner of the view may still pass, but one that is partly in view is not rejected.
    return glm::dot(plane, middle) + glm::dot(glm::abs(Vec3(plane)), extent) >= 0;
  });
}

void RenderQueue::AddMesh(const MeshStyle& style, const MeshInstance& instance, Vec3 position, bool foreground) {
  // Small before large and near before far: goods then hide the shelves' pixels before those are shaded.
  const float depth = DepthOf(position);
  meshOrder.push_back({.transparent = style.transparent,
                       .rank = style.transparent ? -depth : glm::length(style.mesh->Size()),
                       .mesh = reinterpret_cast<std::uintptr_t>(style.mesh),
                       .texture = reinterpret_cast<std::uintptr_t>(style.texture),
                       .depth = depth,
                       .entry = meshes.size()});
  // Must follow the push above, which took the size of `meshes` as the index of this entry.
  meshes.push_back({style, instance, foreground});
}

void RenderQueue::AddQuads(const QuadRenderer& renderer) {
  quads.push_back({&renderer, DepthOf(renderer.Object().Position()), quads.size()});
}

void RenderQueue::FlushMeshes(DrawList& list) {
  std::sort(meshOrder.begin(), meshOrder.end());
  for (const MeshOrder& order : meshOrder) {
    const MeshEntry& entry = meshes[order.entry];
    (entry.foreground ? list.foregroundMeshes : list.meshes).Add(entry.style, entry.instance);
  }
  meshes.clear();
  meshOrder.clear();
}

void RenderQueue::FlushQuads(DrawList& list, const Camera& camera) {
  const auto key = [](const QuadEntry& entry) {
    // Far before near within a sorting order, so that nearer quads blend over farther ones. The
    // arrival settles ties, which `std::sort` alone would leave in any order.
    return std::tuple(entry.renderer->sortingOrder, -entry.depth, entry.arrival);
  };
  std::sort(quads.begin(), quads.end(), [&](const QuadEntry& a, const QuadEntry& b) { return key(a) < key(b); });
  for (const auto& [renderer, depth, arrival] : quads) {
    // An object nearer than the near plane, or behind the camera, is measured as if on that plane.
    const float pixelsPerUnit = camera.PixelsPerUnit(std::max(depth, camera.nearPlane));
    renderer->Draw(renderer->foreground ? list.foregroundQuads : list.worldQuads,
                   pixelsPerUnit * SteadyScale(renderer->Object().WorldMatrix()));
  }
  quads.clear();
}

}  // namespace shelfwise
