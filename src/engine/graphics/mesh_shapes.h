/// The shapes that a `MeshRecipe` is made of.
///
/// Each is white unless it is given colours, and throws `std::invalid_argument` for measures that make no solid.
#pragma once

#include <optional>
#include <vector>

#include "engine/color.h"
#include "engine/graphics/mesh.h"

namespace shelfwise::shapes {

/// Neighbouring faces that meet at more than this many degrees keep a sharp edge.
inline constexpr float kDefaultCrease = 55;

struct ProfilePoint {
  float radius = 0;
  float y = 0;
  std::optional<Color> color{};  ///< Starts a band of this colour, which runs until the next.
};

/// How a cross-section goes round its axis.
struct Round {
  int sides = 12;
  float crease = kDefaultCrease;  ///< Along the shape. Round it, four sides or fewer are flat.
  float ribs = 0;                 ///< Every other side is drawn in by this share of the radius.
  std::vector<Color> stripes{};   ///< Colours that the sides take in turn, in place of the bands.
  bool blend = false;             ///< Bands fade into each other.
};

/// `profile` turned about the y axis. It runs from the bottom outward and up; a radius of 0 closes an end.
Mesh Lathe(const std::vector<ProfilePoint>& profile, const Round& round = {});

/// Centred on the origin, with its poles on the y axis.
Mesh Sphere(float radius, const Round& round = {});

struct PathPoint {
  Vec3 position{0};
  float radius = 0;
  std::optional<Color> color{};  ///< Starts a band of this colour, which runs until the next.
};

/// A hose through the points of `path`, closed at both ends. A path that ends where it began is a loop.
Mesh Tube(const std::vector<PathPoint>& path, const Round& round = {.sides = 6});

/// A ring of `radius` about the z axis (it faces the viewer), `tubeRadius` thick. An arc of fewer than 360
/// `degrees` is centred on the top.
Mesh Torus(float radius, float tubeRadius, float degrees = 360, int steps = 12, const Round& round = {.sides = 6});

/// Centred on the origin. `steps` is the number of faces round an edge: 1 makes 44 triangles, 2 makes 92, and a
/// `radius` of 0 makes 12. Each face shows the whole of a texture.
Mesh RoundedBox(Vec3 size, float radius = 0, int steps = 1);

/// `outline` (in x and y, either way round, concave or not, never crossing itself) made `depth` thick about z = 0.
Mesh Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0, float crease = kDefaultCrease);

/// `outline` as one flat face at z = 0, towards the viewer. A texture spans its bounds.
Mesh Sheet(std::vector<Vec2> outline);

/// Outlines, centred on the origin.
std::vector<Vec2> Oval(Vec2 radii, int corners = 12);
std::vector<Vec2> Star(int points, float outerRadius, float innerRadius);

}  // namespace shelfwise::shapes
