/// The steps that the builders of the board's looks share.
#pragma once

#include <string>
#include <string_view>

#include "board/look/shelf_skin.h"
#include "engine/math.h"

namespace shelfwise {

class ParticleEmitter;
class SceneObject;
struct Mesh;

/// The sorting orders of the board's flat pictures.
namespace board_order {
inline constexpr int kWallShadow = -2;
inline constexpr int kContactShadow = -1;
inline constexpr int kParticles = 2;
inline constexpr int kPraise = 3;
}  // namespace board_order

/// A new, empty child at a local position.
SceneObject& AddPivot(SceneObject& parent, std::string name, Vec3 at = Vec3(0));

/// A child that shows the mesh recipe at a resource path, in its own colours.
MeshRenderer& AddModel(SceneObject& parent, std::string_view path, Vec3 at = Vec3(0));

/// A child that shows `mesh` in that part of the skin in use.
MeshRenderer& AddSkinned(SceneObject& parent, const Mesh& mesh, ShelfSkin::SkinPart part);

/// A child that shows an unlit rectangle facing the viewer; it is sized by its scale.
MeshRenderer& AddPane(SceneObject& parent, std::string_view picturePath, Vec2 size, Vec3 at);

/// The same for a picture that one can see through.
MeshRenderer& AddClearPane(SceneObject& parent, std::string_view picturePath, Vec2 size, Vec3 at);

/// A child that plays the particle recipe at a resource path when it is told to.
ParticleEmitter& AddParticles(SceneObject& parent, std::string_view path, Vec3 at = Vec3(0));

}  // namespace shelfwise
