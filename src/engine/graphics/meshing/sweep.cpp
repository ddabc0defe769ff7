/*
 * Stretches a skin over a row of hoops. `Skin` first works out a grid of points, one row per hoop,
 * then goes through the quads between neighbouring hoops and gives each corner a normal, a colour
 * and a vertex. A vertex is shared where normal and colour agree, so smooth places join up and
 * creases stay sharp. A hoop of no size is a pole, where quads shrink to triangles.
 */
#include "engine/graphics/meshing/sweep.h"

#include "engine/graphics/meshing/require.h"

namespace shelfwise::meshing {
namespace {

// Up to this many sides, the sides are shaded as flat walls with edges between them, whatever the
// crease.
constexpr int kMostFlatSides = 4;

/// A grid of quads: `band` counts along the shape and `side` round it.
class Skin {
 public:
  // Keeps references to `hoops` and `round`, so both must outlive the skin.
  Skin(const std::vector<Hoop>& hoops, const shapes::Round& round, bool loop)
      : hoops(hoops), round(round), loop(loop), bands(static_cast<int>(hoops.size()) - 1) {
    for (const Hoop& hoop : hoops) {
      for (int side = 0; side < round.sides; ++side) points.push_back(PointOn(hoop, side));
    }
    verticesAt.resize(points.size());
  }

  Mesh Build() {
    for (int band = 0; band < bands; ++band) {
      for (int side = 0; side < round.sides; ++side) AddQuad(band, side);
    }
    mesh.RecalculateBounds();
    return mesh;
  }

 private:
  Vec3 PointOn(const Hoop& hoop, int side) const {
    const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(round.sides);
    // Ribs draw in every odd point: 0.2 leaves it at 0.8 of the radius.
    const float reach = side % 2 == 0 ? 1 : 1 - round.ribs;
    return hoop.center + reach * (std::cos(angle) * hoop.front + std::sin(angle) * hoop.across);
  }

  // Wraps the side, so -1 means the last and `sides` the first. The hoop is not wrapped and must
  // exist.
  int Slot(int hoop, int side) const { return hoop * round.sides + (side + round.sides) % round.sides; }
  Vec3 Point(int hoop, int side) const { return points[Slot(hoop, side)]; }
  bool IsPole(int hoop) const { return hoops[hoop].front == Vec3(0); }

  /// As long as the quad is large, so that a narrow bevel does not bend the light on a wide wall.
  Vec3 Facing(int band, int side) const {
    // The cross product of the diagonals is twice the quad's area in length, and still works where
    // one end has shrunk to a pole.
    return glm::cross(Point(band + 1, side + 1) - Point(band, side), Point(band, side + 1) - Point(band + 1, side));
  }

  static bool Within(Vec3 a, Vec3 b, float degrees) {
    // Multiplies by the lengths instead of normalising, so a quad without area is never within the
    // angle and is left out of the blend.
    return glm::dot(a, b) > std::cos(glm::radians(degrees)) * glm::length(a) * glm::length(b);
  }

  /// The normal of the quad (`band`, `side`) at its corner on `hoop` and `spoke`.
  Vec3 Normal(int band, int side, int hoop, int spoke) const {
    const Vec3 own = Facing(band, side);
    const bool flat = round.sides <= kMostFlatSides;
    if (IsPole(hoop)) {
      Vec3 axis(0);
      // The sum over the whole band points along the axis, which gives a smooth tip a single
      // normal.
      for (int i = 0; i < round.sides; ++i) axis += Facing(band, i);
      return glm::normalize(!flat && Within(own, axis, round.crease) ? axis : own);
    }
    // The neighbour round the shape that shares this spoke. A flat side names itself, which only
    // doubles the sum and leaves its direction alone.
    const int besideSide = flat ? side : (spoke == side ? side - 1 : side + 1);
    Vec3 sum = own + Facing(band, besideSide);
    // The band across the hoop. In a loop of four bands, the one before band 0 is band 3.
    int nextBand = hoop == band ? band - 1 : band + 1;
    if (loop) nextBand = (nextBand + bands) % bands;
    if (nextBand >= 0 && nextBand < bands && Within(own, Facing(nextBand, side), round.crease)) {
      sum += Facing(nextBand, side) + Facing(nextBand, besideSide);
    }
    return glm::normalize(sum);
  }

  /// Shares a vertex with a neighbouring quad unless a crease or a change of colour lies between them.
  std::uint32_t Corner(int band, int side, int hoop, int spoke) {
    constexpr float kSameNormal = 0.9999F;
    const Color color =
        round.stripes.empty() ? hoops[round.blend ? hoop : band].color : round.stripes[side % round.stripes.size()];
    const MeshVertex vertex{Point(hoop, spoke), Normal(band, side, hoop, spoke), color.Packed()};
    // All the spokes of a pole are one point, so they share the first slot.
    std::vector<std::uint32_t>& known = verticesAt[Slot(hoop, IsPole(hoop) ? 0 : spoke)];
    for (const std::uint32_t index : known) {
      const MeshVertex& other = mesh.vertices[index];
      if (other.color == vertex.color && glm::dot(other.normal, vertex.normal) > kSameNormal) return index;
    }
    known.push_back(static_cast<std::uint32_t>(mesh.vertices.size()));
    mesh.vertices.push_back(vertex);
    return known.back();
  }

  void AddQuad(int band, int side) {
    // Two equal hoops or two poles in a row leave no area, and a zero vector has no normal.
    if (Facing(band, side) == Vec3(0)) return;
    const std::uint32_t a = Corner(band, side, band, side);
    const std::uint32_t b = Corner(band, side, band + 1, side);
    const std::uint32_t c = Corner(band, side, band + 1, side + 1);
    const std::uint32_t d = Corner(band, side, band, side + 1);
    // At a pole two corners coincide, so the triangle that holds both is left out.
    if (!IsPole(band + 1)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    if (!IsPole(band)) mesh.indices.insert(mesh.indices.end(), {a, c, d});
  }

  const std::vector<Hoop>& hoops;
  const shapes::Round& round;
  const bool loop;
  const int bands;
  std::vector<Vec3> points;
  std::vector<std::vector<std::uint32_t>> verticesAt;
  Mesh mesh;
};

}  // namespace

Mesh Sweep(const std::vector<Hoop>& hoops, const shapes::Round& round, bool loop) {
  Require(round.sides >= 3, "a round shape needs three sides or more");
  // A full share would pull the odd points into the centre.
  Require(round.ribs >= 0 && round.ribs < 1, "ribs are a share of the radius");
  Mesh mesh = Skin(hoops, round, loop).Build();
  Require(!mesh.indices.empty(), "a round shape has no surface");
  return mesh;
}

}  // namespace shelfwise::meshing
