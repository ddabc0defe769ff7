/*
 * Builds child objects under a parent and puts one renderer or emitter on each. Flat pictures all
 * pass through one helper, which stretches a shared unit square by the child's scale, so panes of
 * any size use the same mesh. Callers get the new component back and can adjust it from there.
 */
#include "board/look/model_parts.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/mesh_shapes.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/resources.h"
#include "engine/run_local.h"
#include "engine/scene_object.h"

namespace shelfwise {
namespace {

struct UnitSquare {
  // One unit a side and centred on the origin, so a pane's scale is its size: {1.52, 0.72} puts
  // the corners at ±0.76 and ±0.36 around the pane's position.
  Mesh mesh = shapes::Sheet({{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}});
};

const RunLocal<UnitSquare> unitSquare;

MeshRenderer& AddSquare(SceneObject& parent, const Material& material, Vec2 size, Vec3 at) {
  SceneObject& pane = AddPivot(parent, "Pane", at);
  pane.SetLocalScale({size, 1});
  return pane.Add<MeshRenderer>(&unitSquare->mesh, material);
}

}  // namespace

SceneObject& AddPivot(SceneObject& parent, std::string name, Vec3 at) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(at);
  return child;
}

MeshRenderer& AddModel(SceneObject& parent, std::string_view path, Vec3 at) {
  return AddPivot(parent, std::string(path), at).Add<MeshRenderer>(Resources::Load<Mesh>(path));
}

// The renderer is given the address of `mesh`, so the mesh has to outlive it; a temporary would
// not do.
MeshRenderer& AddSkinned(SceneObject& parent, const Mesh& mesh, ShelfSkin::SkinPart part) {
  SceneObject& child = parent.AddChild("Skinned");
  auto& renderer = child.Add<MeshRenderer>(&mesh);
  auto& skin = child.Add<ShelfSkin>();
  skin.skinPart = part;
  // Filled before the skin is loaded, because loading paints the renderers in this list.
  skin.renderers = {&renderer};
  skin.LoadCurrentSkinData();  // A shelf that a shuffle makes is drawn once before it starts.
  return renderer;
}

MeshRenderer& AddPane(SceneObject& parent, std::string_view picturePath, Vec2 size, Vec3 at) {
  return AddSquare(parent, {.picture = Picture::Load(picturePath), .lit = false}, size, at);
}

MeshRenderer& AddClearPane(SceneObject& parent, std::string_view picturePath, Vec2 size, Vec3 at) {
  return AddSquare(parent, {.picture = Picture::Load(picturePath), .lit = false, .transparent = true}, size, at);
}

ParticleEmitter& AddParticles(SceneObject& parent, std::string_view path, Vec3 at) {
  auto& emitter = AddPivot(parent, "Particles", at).Add<ParticleEmitter>(path);
  emitter.sortingOrder = board_order::kParticles;
  return emitter;
}

}  // namespace shelfwise
