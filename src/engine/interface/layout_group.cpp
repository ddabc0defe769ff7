/*
 * Arranges children by working off a queue of groups marked dirty. Arranging a group measures its
 * children, sizes those that fill or flex, fits the group around the result and then places each
 * child. A rectangle that changes size marks the group on its own object and the one on its
 * parent, so a change can travel up and down through nested groups until the queue is empty.
 */
#include "engine/interface/layout_group.h"

#include <utility>

#include "engine/log.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

/// Far more than any screen needs: reached only by groups whose sizes depend on each other in a circle.
constexpr int kMostArrangings = 20'000;

const RunLocal<std::vector<Ref<LayoutGroup>>> dirtyGroups;

void SetLength(RectTransform& rect, int axis, float length) {
  Vec2 size = rect.Size();
  size[axis] = length;
  rect.SetSize(size);
}

void PutBottomLeftAt(RectTransform& rect, Vec2 corner) {
  // The local position is the pivot's place, and `LocalRect().min` is the corner seen from the
  // pivot. A 100 by 40 child with a centred pivot has its minimum at (-50, -20), so the corner
  // (10, 10) puts it at (60, 30).
  rect.Object().SetLocalPosition({corner - rect.LocalRect().min, rect.Object().LocalPosition().z});
}

float LargestOwnLength(const std::vector<RectTransform*>& children, int axis) {
  float largest = 0;
  for (const RectTransform* child : children) {
    // Children that fill take their length from this result. If they counted, a fitted group could
    // grow but not shrink again.
    if (!child->Role().fills) largest = std::max(largest, child->Size()[axis]);
  }
  return largest;
}

// Three children at a spacing of 10 have gaps of 20; no children give 0 and not -10.
float Gaps(int count, float spacing) { return static_cast<float>(std::max(count - 1, 0)) * spacing; }

}  // namespace

void LayoutGroup::SetSettings(const Settings& value) {
  settings = value;
  MarkDirty();
}

void LayoutGroup::MarkDirty() {
  // The flag keeps a group from standing in the queue twice.
  if (!std::exchange(dirty, true)) dirtyGroups->emplace_back(this);
}

void LayoutGroup::UpdateLayouts() {
  auto& queue = *dirtyGroups;
  for (int arrangings = 0; !queue.empty(); ++arrangings) {
    const Ref<LayoutGroup> group = std::move(queue.back());
    // Taken off before arranging, since `Arrange` may append to this same queue by resizing
    // rectangles.
    queue.pop_back();
    if (!group) continue;
    // Logged once, at the limit itself. From there on groups are taken off without being arranged,
    // so the loop ends.
    if (arrangings == kMostArrangings) Log::Error("The layout of '{}' does not come to rest", group->Object().Name());
    if (arrangings < kMostArrangings && group->Enabled()) group->Arrange();
    // Cleared only after arranging, so that the sizes the group has just set do not queue it
    // again. A disabled group needs this too: with the flag left on, `MarkDirty` would pass it
    // over when it is enabled.
    group->dirty = false;
  }
}

void LayoutGroup::OnAdded() {
  InterfaceElement::OnAdded();
  Transform().elements.layout = this;
  MarkDirty();
}

void LayoutGroup::OnEnable() {
  MarkDirty();
  UpdateLayouts();
}

void LayoutGroup::Arrange() {
  children.clear();
  for (const SceneObject* child : Object().Children()) {
    auto* rect = child->Get<RectTransform>();
    if (rect && child->ActiveSelf() && !child->IsDestroying() && !rect->Role().ignored) children.push_back(rect);
  }
  if (settings.flow == Flow::Grid) return ArrangeGrid();
  ArrangeLine(settings.flow == Flow::Row ? 0 : 1);
}

// Axis 0 is a row and 1 a column. Take a column with room for 300, a spacing of 10, a fixed child
// of 80 and two with flex 1 and 3: gaps and fixed child make 100, the spare 200 is split into 50
// and 150, and the content comes to 300.
void LayoutGroup::ArrangeLine(int axis) {
  const int cross = 1 - axis;
  const glm::bvec2 fits{settings.fitWidth, settings.fitHeight};
  const Vec2 room = Transform().Size() - settings.padding.Total();

  Vec2 content{0};
  content[cross] = LargestOwnLength(children, cross);
  float flexTotal = 0;
  content[axis] = Gaps(static_cast<int>(children.size()), settings.spacing);
  for (RectTransform* child : children) {
    // The cross length is set before the length along the line is read, because a child may change
    // the latter when it is resized.
    if (child->Role().fills) SetLength(*child, cross, fits[cross] ? content[cross] : room[cross]);
    flexTotal += child->Role().flex;
    if (child->Role().flex == 0) content[axis] += child->Size()[axis];
  }
  // A group that fits its content along the line has no spare length, so its flexible children are
  // set to 0.
  const float spare = fits[axis] ? 0 : std::max(0.0F, room[axis] - content[axis]);
  for (RectTransform* child : children) {
    if (child->Role().flex == 0) continue;
    SetLength(*child, axis, spare * child->Role().flex / flexTotal);
    content[axis] += child->Size()[axis];
  }
  content[cross] = LargestOwnLength(children, cross);  // A flexible text has just wrapped anew.

  // A row runs to the right, a column downward.
  const Rect inner = FitAround(content);
  const float start = inner.min[axis] + (inner.Size()[axis] - content[axis]) * settings.align[axis];
  float used = 0;
  for (RectTransform* child : children) {
    const Vec2 size = child->Size();
    Vec2 corner = inner.min + (inner.Size() - size) * settings.align;
    // The y axis points up, so a column counts down from the top of its content. With heights of
    // 80, 50 and 150, a spacing of 10 and a content of 300, the corners lie 220, 160 and 0 above
    // `start`.
    corner[axis] = start + (axis == 0 ? used : content.y - used - size.y);
    PutBottomLeftAt(*child, corner);
    used += size[axis] + settings.spacing;
  }
}

void LayoutGroup::ArrangeGrid() {
  const int count = static_cast<int>(children.size());
  const int columns = std::max(settings.columns, 1);
  // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows, and no children need none.
  const int rows = (count + columns - 1) / columns;
  const float room = Transform().Size().x - settings.padding.Total().x - Gaps(columns, settings.spacing);

  Vec2 cell{0};
  for (RectTransform* child : children) {
    if (child->Role().fills && !settings.fitWidth) SetLength(*child, 0, room / static_cast<float>(columns));
    // Read after the width has been set, so that the cell has room for any height that follows
    // from it.
    cell = glm::max(cell, child->Size());
  }
  const auto span = [&](int across, int down) {
    return cell * Vec2(across, down) + Vec2(Gaps(across, settings.spacing), Gaps(down, settings.spacing));
  };

  const Rect inner = FitAround(span(std::min(count, columns), rows));
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // Only the width depends on the row. With 7 children in 3 columns the last row's block is one
    // cell wide, and an alignment of 0.5 centres it; the full height keeps the rows at their even
    // distance.
    const Vec2 block = span(std::min(columns, count - row * columns), rows);
    const Vec2 blockCorner = inner.min + (inner.Size() - block) * settings.align;
    const Vec2 cellCorner = blockCorner + (cell + settings.spacing) * Vec2(i % columns, rows - 1 - row);
    PutBottomLeftAt(*children[i], cellCorner + (cell - children[i]->Size()) / 2.0F);
  }
}

/// Takes the content's size where the settings ask, and answers the area inside the padding.
Rect LayoutGroup::FitAround(Vec2 contentSize) {
  const Vec2 fitted = contentSize + settings.padding.Total();
  const Vec2 size = Transform().Size();
  Transform().SetSize({settings.fitWidth ? fitted.x : size.x, settings.fitHeight ? fitted.y : size.y});
  // Read after `SetSize`, so that children are placed inside the new rectangle.
  return settings.padding.Shrink(Transform().LocalRect());
}

}  // namespace shelfwise
