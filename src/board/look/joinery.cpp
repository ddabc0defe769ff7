#include "board/look/joinery.h"

#include <array>
#include <cmath>

#include "board/board_geometry.h"
#include "engine/graphics/mesh_recipe.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

using namespace board_geometry;

constexpr float kCeiling = kCellBottom + kCellHeight;
constexpr float kBevel = 0.032F;
constexpr float kFrameGloss = 0.25F;
/// Keeps a lining clear of the frame that it lies on.
constexpr float kVeneer = 0.003F;
constexpr float kPlankFrontZ = kFrontFaceZ - 0.02F;
constexpr float kUprightFrontZ = kFrontFaceZ + 0.01F;

/// A texture repeats a whole number of times in half a cell, so that parts which neighbours share look the same.
constexpr Vec2 kTexturePeriod{kCellWidth / 2, kCellHeight / 2};

enum class Grain { Across, Upright };

/// 1 is the material's own colour; less leans to violet, as the shadows on the goods do.
Color Shade(float light) {
  constexpr Color kDeepest = Color::Hex(0x2a1440);
  return (kDeepest + (kWhite - kDeepest) * light).WithAlpha(1);
}

Mesh WithGrain(Mesh mesh, Grain grain) {
  for (MeshVertex& vertex : mesh.vertices) {
    const Vec2 place = Vec2(vertex.position) / kTexturePeriod;
    vertex.uv = grain == Grain::Across ? place : Vec2(place.y, place.x);
    vertex.uv.y += vertex.position.z;
  }
  return mesh;
}

Mesh Beam(Vec3 from, Vec3 to, Grain grain, float light = 1) {
  const MeshPart part{.color = Shade(light), .gloss = kFrameGloss, .at = (from + to) / 2.0F};
  return WithGrain(MeshRecipe().Add(shapes::RoundedBox(to - from, kBevel), part).Build(), grain);
}

Mesh Plank(float halfWidth, float top) {
  return Beam({-halfWidth, top - kPlankThickness, kPlankFrontZ}, {halfWidth, top - kVeneer, kBackWallZ}, Grain::Across);
}

struct Corner {
  Vec3 position;
  float light;
};

/// The corners go clockwise as they are seen. A lining's pattern stands upright on the walls.
void AddFace(Mesh& mesh, const std::array<Corner, 4>& corners) {
  Mesh face;
  const Vec3 origin = corners[0].position;
  const Vec3 normal = glm::normalize(glm::cross(corners[1].position - origin, corners[2].position - origin));
  const bool isWall = normal.z < -0.5F;
  for (const auto& [position, light] : corners) {
    // Seen at a glancing angle a pattern would only shimmer, so floors and sides take one spot of it.
    const Vec2 uv = isWall ? Vec2(position) / kTexturePeriod.x : Vec2(0.03F);
    face.vertices.push_back({.position = position, .normal = normal, .color = Shade(light).Packed(), .uv = uv});
  }
  face.indices = {0, 1, 2, 0, 2, 3};
  face.RecalculateBounds();
  mesh.Append(face);
}

/// A band of wall across the whole width, lit a little more towards the right, where the light falls.
void AddWallBand(Mesh& mesh, float halfWidth, float z, Vec2 heights, Vec2 lights) {
  constexpr float kSideShadowWidth = 0.22F;
  const std::array<Vec2, 4> columns{{{-halfWidth, 0.72F},
                                     {-halfWidth + kSideShadowWidth, 0.95F},
                                     {halfWidth - kSideShadowWidth, 1},
                                     {halfWidth, 0.9F}}};
  for (std::size_t i = 1; i < columns.size(); ++i) {
    const Vec2 left = columns[i - 1];
    const Vec2 right = columns[i];
    AddFace(mesh, {{{{left.x, heights[0], z}, lights[0] * left.y},
                    {{left.x, heights[1], z}, lights[1] * left.y},
                    {{right.x, heights[1], z}, lights[1] * right.y},
                    {{right.x, heights[0], z}, lights[0] * right.y}}});
  }
}

void AddFloor(Mesh& mesh, float halfWidth) {
  constexpr float kFront = kPlankFrontZ + kBevel;
  constexpr float kBackLight = 0.7F;
  AddFace(mesh, {{{{-halfWidth, 0, kFront}, 1},
                  {{-halfWidth, 0, kBackWallZ}, kBackLight},
                  {{halfWidth, 0, kBackWallZ}, kBackLight},
                  {{halfWidth, 0, kFront}, 1}}});
}

/// The step that the row behind stands on, in the shade of the shelf above, up to the wall at `backZ`.
void AddStep(Mesh& mesh, float halfWidth, float backZ) {
  constexpr float kRiserLight = 0.66F;
  constexpr Vec2 kTreadLight{0.72F, 0.5F};
  AddFace(mesh, {{{{-halfWidth, 0, kStepFrontZ}, kRiserLight},
                  {{-halfWidth, kSecondRowRise, kStepFrontZ}, kRiserLight},
                  {{halfWidth, kSecondRowRise, kStepFrontZ}, kRiserLight},
                  {{halfWidth, 0, kStepFrontZ}, kRiserLight}}});
  AddFace(mesh, {{{{-halfWidth, kSecondRowRise, kStepFrontZ}, kTreadLight.x},
                  {{-halfWidth, kSecondRowRise, backZ}, kTreadLight.y},
                  {{halfWidth, kSecondRowRise, backZ}, kTreadLight.y},
                  {{halfWidth, kSecondRowRise, kStepFrontZ}, kTreadLight.x}}});
}

/// A dispenser has one row, and so no step; the wall darkens behind the row that stands there.
Mesh CabinetLining(float halfWidth, bool hasStep) {
  constexpr float kShadowEdge = 0.5F;
  constexpr float kSideFront = kUprightFrontZ + kBevel;
  Mesh side;
  AddFace(side, {{{{-halfWidth, 0, kSideFront}, 0.8F},
                  {{-halfWidth, kCeiling, kSideFront}, 0.62F},
                  {{-halfWidth, kCeiling, kBackWallZ}, 0.45F},
                  {{-halfWidth, 0, kBackWallZ}, 0.62F}}});
  Mesh lining = MeshRecipe().AddMirrored(side).Build();
  AddFloor(lining, halfWidth);
  if (hasStep) AddStep(lining, halfWidth, kBackWallZ);
  AddWallBand(lining, halfWidth, kBackWallZ, {0, kShadowEdge}, {0.62F, 0.8F});
  AddWallBand(lining, halfWidth, kBackWallZ, {kShadowEdge, kCeiling}, {0.8F, 0.42F});
  return lining;
}

Furniture Cabinet(float width, bool hasStep) {
  const float outer = (width + kPlankThickness) / 2;
  const float inner = outer - kPlankThickness;
  MeshRecipe frame;
  frame.Add(Plank(outer, 0)).Add(Plank(outer, kCellHeight));
  for (const float left : {-outer, inner}) {
    const Vec3 from{left, -kBevel, kUprightFrontZ};
    frame.Add(Beam(from, {left + kPlankThickness, kCeiling + kBevel, kBackWallZ}, Grain::Upright, 0.94F));
  }
  return {frame.Build(), CabinetLining(inner - kVeneer, hasStep)};
}

/// A board with a gently arched top, standing on y = 0.
std::vector<Vec2> ArchedBoard(float halfWidth, float height) {
  constexpr int kSteps = 12;
  constexpr float kRise = 0.2F;
  constexpr float kSquareness = 0.45F;
  std::vector<Vec2> outline{{-halfWidth, 0}, {halfWidth, 0}};
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = kPi * static_cast<float>(step) / kSteps;
    const float across = std::copysign(std::pow(std::abs(std::cos(angle)), kSquareness), std::cos(angle));
    outline.emplace_back(halfWidth * across, height - kRise * (1 - std::abs(std::sin(angle))));
  }
  return outline;
}

Furniture OpenShelf() {
  constexpr float kHalfWidth = 0.82F;
  constexpr float kBackHeight = 0.72F;
  constexpr float kRim = 0.06F;
  constexpr float kPanelZ = kBackWallZ - 0.04F;
  constexpr float kInner = kHalfWidth - kRim;

  const MeshPart backPart{.color = Shade(0.95F), .at = {0, 0, kPanelZ + 0.02F}};
  const Mesh back = MeshRecipe().Add(shapes::Sheet(ArchedBoard(kHalfWidth, kBackHeight)), backPart).Build();
  MeshRecipe frame;
  frame.Add(Plank(kHalfWidth, 0)).Add(WithGrain(back, Grain::Across));
  frame.AddMirrored(Beam({kInner, -kBevel, kUprightFrontZ}, {kHalfWidth, 0.13F, kBackWallZ}, Grain::Upright));

  Mesh lining = shapes::Sheet(ArchedBoard(kInner, kBackHeight - kRim));
  for (MeshVertex& vertex : lining.vertices) {
    vertex.uv = Vec2(vertex.position) / kTexturePeriod.x;
    vertex.color = Shade(vertex.position.y > 0 ? 0.92F : 0.6F).Packed();
    vertex.position.z = kPanelZ;
  }
  AddFloor(lining, kInner);
  AddStep(lining, kInner, kPanelZ);
  return {frame.Build(), lining};
}

constexpr float kHousingBackZ = kBackWallZ + kPlankThickness;

Mesh TunnelWalls(float halfHeight) {
  return Beam({0, -halfHeight, kHousingFrontZ}, {kHousingLength, halfHeight, kHousingBackZ}, Grain::Across);
}

/// The lower shaft is seen from above, so it has no lid for the goods to sink through.
Mesh ShaftWalls(float halfWidth) {
  const Vec3 frontEnd{halfWidth, kHousingLength, kHousingFrontZ + kPlankThickness};
  const Vec3 sideStart{halfWidth - kPlankThickness, 0, kHousingFrontZ + kBevel};
  return MeshRecipe()
      .Add(Beam({-halfWidth, 0, kHousingFrontZ}, frontEnd, Grain::Upright))
      .AddMirrored(Beam(sideStart, {halfWidth, kHousingLength, kHousingBackZ}, Grain::Upright))
      .Build();
}

/// A box that runs along `axis` from the origin. Its louvres keep it from being taken for an empty shelf.
Furniture Housing(int axis) {
  constexpr float kLouvreZ = kHousingFrontZ - kVeneer;
  constexpr float kLouvrePitch = 0.25F;
  constexpr float kLouvreWidth = 0.08F;
  constexpr float kBorder = 0.28F;
  const auto place = [axis](float along, float across) {
    return axis == 0 ? Vec2(along, across) : Vec2(across, along);
  };
  const float half = (axis == 0 ? kCellHeight : kCellWidth) / 2 + kPlankThickness;

  Furniture housing;
  housing.frame = axis == 0 ? TunnelWalls(half) : ShaftWalls(half);
  for (float along = kBorder; along < kHousingLength - kBorder; along += kLouvrePitch) {
    const Vec2 low = place(along, kBorder - half);
    const Vec2 high = place(along + kLouvreWidth, half - kBorder);
    AddFace(housing.lining, {{{{low.x, low.y, kLouvreZ}, 0.9F},
                              {{low.x, high.y, kLouvreZ}, 0.66F},
                              {{high.x, high.y, kLouvreZ}, 0.74F},
                              {{high.x, low.y, kLouvreZ}, 0.95F}}});
  }
  return housing;
}

const RunLocal<Joinery> joinery;

}  // namespace

const Joinery& Joinery::Get() { return *joinery; }

Joinery::Joinery()
    : cabinet(Cabinet(kCellWidth, true)),
      openShelf(OpenShelf()),
      dispenser(Cabinet(kDispenserWidth, false)),
      tunnel(Housing(0)),
      shaft(Housing(1)) {}

}  // namespace shelfwise
