/// Shows meshes at its object. All the copies of one mesh are drawn in one call, whatever their colours.
#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"

namespace shelfwise {

struct Mesh;

/// A slot is a mesh with its material; there is always slot 0. Meshes must outlive the renderer: take them from
/// `Resources` or keep them in a `RunLocal`. A null mesh shows nothing.
class MeshRenderer : public Renderer {
 public:
  explicit MeshRenderer(const Mesh* mesh = nullptr, Material material = {}) { AddSlot(mesh, std::move(material)); }

  void AddSlot(const Mesh* mesh, Material material = {}) { slots.push_back({mesh, std::move(material), {}}); }
  int MaterialCount() const { return static_cast<int>(slots.size()); }

  const Mesh* GetMesh(int slot = 0) const { return slots.at(slot).mesh; }
  void SetMesh(const Mesh* mesh, int slot = 0) { slots.at(slot).mesh = mesh; }
  const Material& GetMaterial(int slot = 0) const { return slots.at(slot).material; }
  void SetMaterial(Material material, int slot = 0) { slots.at(slot).material = std::move(material); }
  const MaterialPropertyBlock& GetPropertyBlock(int slot = 0) const { return slots.at(slot).block; }
  void SetPropertyBlock(const MaterialPropertyBlock& block, int slot = 0) { slots.at(slot).block = block; }

  /// The slot's override of the property, else its material's colour.
  Color ShownColor(ShaderProperty property, int slot = 0) const;

 private:
  struct Slot {
    const Mesh* mesh;
    Material material;
    MaterialPropertyBlock block;
  };

  void Submit(RenderQueue& queue) const override;

  std::vector<Slot> slots;
};

}  // namespace shelfwise
