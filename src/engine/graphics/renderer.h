/// Base of the components that show something in the world. Disable one to hide it.
#pragma once

#include "engine/component.h"

namespace shelfwise {

class RenderQueue;
struct QuadList;

class Renderer : public Component {
 public:
  /// Drawn in front of all the rest of the world and of the lowest canvases, as a thing held in the hand is.
  bool foreground = false;

  /// Sets `foreground` on every renderer on and below `object`.
  static void SetForeground(const SceneObject& object, bool value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderQueue;
  virtual void Submit(RenderQueue& queue) const = 0;
};

/// One that shows flat pictures. Meshes in front hide them, but they hide nothing.
class QuadRenderer : public Renderer {
 public:
  /// A higher one is drawn over a lower; among equals the nearer is. Only those below 0, as backdrops and shadows
  /// should be, show through transparent meshes.
  int sortingOrder = 0;

 protected:
  /// For `QuadStyle::sortOrder`: the host needs only the sign, and more would split batches.
  int BatchOrder() const { return sortingOrder < 0 ? -1 : 0; }

 private:
  friend class RenderQueue;
  /// `pixelsPerUnit` is the size on the screen of one of the object's own units.
  virtual void Draw(QuadList& list, float pixelsPerUnit) const = 0;
};

}  // namespace shelfwise
