#include "host/gl/frame_painter.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace shelfwise {
namespace {

/// The foreground has the near end of the depth range to itself, which saves clearing the buffer for it.
constexpr float kForegroundDepth = 0.25F;

bool HasMeshes(const DrawList& list) { return !list.meshes.batches.empty() || !list.foregroundMeshes.batches.empty(); }

/// The batches before the first whose style matches, and those from it on.
template <class Batch, class Predicate>
std::array<std::span<const Batch>, 2> SplitAt(const std::vector<Batch>& batches, Predicate matches) {
  const auto split =
      std::find_if(batches.begin(), batches.end(), [&](const Batch& batch) { return matches(batch.style); });
  return {std::span(batches.begin(), split), std::span(split, batches.end())};
}

void Clear(const DrawList& list) {
  glDepthMask(GL_TRUE);
  glClearColor(list.clearColor.r, list.clearColor.g, list.clearColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | (HasMeshes(list) ? GL_DEPTH_BUFFER_BIT : 0));
}

}  // namespace

RenderStats FramePainter::Draw(const DrawList& list, glm::ivec2 size) {
  stats = {};
  textures.DropExpired();
  meshes.DropExpired();
  quads.SetPixelScale(Vec2(size) / list.screenSize);
  glViewport(0, 0, size.x, size.y);
  glDepthFunc(GL_LEQUAL);
  Clear(list);

  const auto [underForeground, overForeground] = SplitAt(list.screenQuads.batches, [](const QuadStyle& style) {
    return style.sortOrder >= DrawList::kForegroundSortOrder;
  });
  glDepthRangef(kForegroundDepth, 1);
  DrawWorld(list, list.meshes, list.worldQuads);
  DrawScreen(list, underForeground);
  glDepthRangef(0, kForegroundDepth);
  DrawWorld(list, list.foregroundMeshes, list.foregroundQuads);
  DrawScreen(list, overForeground);
  return stats;
}

void FramePainter::DrawWorld(const DrawList& list, const MeshList& meshList, const QuadList& quadList) {
  SetCapability(GL_DEPTH_TEST, !meshList.batches.empty());  // Only meshes write depth.
  const auto [opaque, transparent] =
      SplitAt(meshList.batches, [](const MeshStyle& style) { return style.transparent; });
  const auto [early, late] = SplitAt(quadList.batches, [](const QuadStyle& style) { return style.sortOrder >= 0; });
  const Mat4 toClipSpace = list.projection * list.view;
  meshes.Draw(meshList, opaque, toClipSpace, stats);
  quads.Draw(quadList, early, toClipSpace, stats);
  meshes.Draw(meshList, transparent, toClipSpace, stats);
  quads.Draw(quadList, late, toClipSpace, stats);
}

void FramePainter::DrawScreen(const DrawList& list, std::span<const QuadList::Batch> batches) {
  Mat4 toClipSpace = glm::ortho(0.0F, list.screenSize.x, 0.0F, list.screenSize.y);
  toClipSpace[2][2] = 0;  // An element that is turned out of the screen's plane must not be cut off.
  glDisable(GL_DEPTH_TEST);
  quads.Draw(list.screenQuads, batches, toClipSpace, stats);
}

}  // namespace shelfwise
