/*
 * Enters each renderer in a live list while it is enabled, and sets the foreground flag on a whole
 * subtree in one call.
 */
#include "engine/graphics/renderer.h"

#include "engine/live_list.h"
#include "engine/scene_object.h"

namespace shelfwise {

void Renderer::SetForeground(const SceneObject& object, bool value) {
  for (Renderer* renderer : object.GetAllInChildren<Renderer>()) renderer->foreground = value;
}

void Renderer::OnEnable() { LiveList<Renderer>::Add(*this); }
void Renderer::OnDisable() { LiveList<Renderer>::Remove(*this); }

}  // namespace shelfwise
