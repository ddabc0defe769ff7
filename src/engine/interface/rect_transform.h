/// The rectangle of an interface object, held between anchors on its parent's rectangle.
#pragma once

#include "engine/insets.h"
#include "engine/scene_object.h"
#include "engine/tween.h"

namespace shelfwise {

class Canvas;
class Control;
class Graphic;
class LayoutGroup;
class Mask;
class OpacityGroup;

/// How a row or column treats one of its children.
struct LayoutRole {
  bool ignored = false;  ///< Placed by its own anchors.
  bool fills = false;    ///< As wide as its column, or as high as its row.
  float flex = 0;        ///< Its share of the spare length, in place of its own.
};

/// The object's local position is the pivot's place; its size is the span of the anchors plus `SizeDelta`. Changes
/// reach the rectangles below at once. Anchors and pivot run from (0, 0) at the bottom left to (1, 1). It starts as a
/// centred square of 100 units. Every interface element adds one to its object.
class RectTransform : public Component {
 public:
  /// The elements of this object, which enter themselves here so that drawing need not search for them.
  struct Elements {
    Ref<Canvas> canvas;
    Ref<Graphic> graphic;
    Ref<OpacityGroup> group;
    Ref<Mask> mask;
    Ref<Control> control;
    Ref<LayoutGroup> layout;
  };

  Vec2 AnchorMin() const { return anchorMin; }
  Vec2 AnchorMax() const { return anchorMax; }
  Vec2 Pivot() const { return pivot; }
  /// These keep the anchored position and the size delta.
  void SetAnchors(Vec2 min, Vec2 max);
  void SetAnchor(Vec2 point) { SetAnchors(point, point); }
  void SetPivot(Vec2 value);

  /// The local position, measured from the anchors. Setting or tweening either changes both.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 value);

  Vec2 SizeDelta() const { return sizeDelta; }
  void SetSizeDelta(Vec2 value);
  Vec2 Size() const { return bounds.Size(); }
  void SetSize(Vec2 value);
  /// Places the bottom left and top right corners, each measured from its anchor.
  void SetOffsets(Vec2 min, Vec2 max);
  /// Covers the parent, less the insets, whatever its size.
  void Stretch(Insets insets = {});

  /// In the object's own space, where the pivot is the origin.
  const Rect& LocalRect() const { return bounds; }
  /// The screen pixels it covers; on a world canvas, as the main camera sees it.
  Rect ScreenRect() const;
  /// The point of the object's own space that shows at a screen point; far away when it is scaled to nothing.
  Vec2 ScreenToLocal(Vec2 screenPoint) const;

  const LayoutRole& Role() const { return role; }
  void SetRole(LayoutRole value);

  Elements elements;

 protected:
  void OnAdded() override { Refit(); }
  void OnEnable() override;
  void OnDisable() override { DisturbParentLayout(); }
  void OnHierarchyChanged() override;

 private:
  void FollowParent();
  void Refit();
  void AnnounceResize();
  void DisturbParentLayout();
  Rect ParentRect() const;
  Vec2 AnchorOrigin() const;

  Vec2 anchorMin{0.5F};
  Vec2 anchorMax{0.5F};
  Vec2 pivot{0.5F};
  Vec2 sizeDelta{100};
  LayoutRole role;

  Ref<RectTransform> parent;
  Vec2 origin{0};  ///< Where the anchored position (0, 0) is, in the parent's space.
  Rect bounds;
};

namespace tween {
Tween AnchoredMove(RectTransform& rect, Vec2 to, float duration);
}

}  // namespace shelfwise
