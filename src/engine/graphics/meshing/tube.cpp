/*
 * Turns a path of points with radii into the hoops that `Sweep` skins, and builds a torus as a
 * tube along an arc. `Tube` visits the points in order, because the `front` of each hoop is
 * derived from that of the hoop before. A path whose first and last positions are equal becomes a
 * loop; any other gets closed ends.
 */
#include "engine/graphics/meshing/require.h"
#include "engine/graphics/meshing/sweep.h"

namespace shelfwise::shapes {
namespace {

/// The direction of the path at point `i`: half way between those of the stretches on either side.
Vec3 Heading(const std::vector<PathPoint>& path, std::size_t i, bool loop) {
  const std::size_t last = path.size() - 1;
  const auto stretch = [&path](std::size_t from) {
    const Vec3 step = path[from + 1].position - path[from].position;
    meshing::Require(step != Vec3(0), "a path has the same point twice in a row");
    return glm::normalize(step);
  };
  Vec3 sum(0);
  // In a loop the first and last points are one place, so both take the two stretches that meet at
  // the seam: with 5 points, point 0 and point 4 both add up stretches 3 and 0.
  if (i > 0 || loop) sum += stretch(i > 0 ? i - 1 : last - 1);
  if (i < last || loop) sum += stretch(i < last ? i : 0);
  meshing::Require(sum != Vec3(0), "a path doubles back on itself");
  return glm::normalize(sum);
}

/// The unit vector at right angles to `heading` that is nearest to `wanted`.
Vec3 SquareTo(Vec3 heading, Vec3 wanted) {
  constexpr float kTooShort = 0.01F;
  const Vec3 square = wanted - heading * glm::dot(wanted, heading);
  // When `wanted` runs almost along `heading`, too little is left to normalize, so its components
  // are rotated for another try: (0, 0, -1) becomes (0, -1, 0).
  return glm::length(square) > kTooShort ? glm::normalize(square) : SquareTo(heading, {wanted.y, wanted.z, wanted.x});
}

}  // namespace

Mesh Tube(const std::vector<PathPoint>& path, const Round& round) {
  meshing::Require(path.size() >= 2, "a path needs two points");
  const bool loop = path.front().position == path.back().position;
  std::vector<meshing::Hoop> hoops;
  Vec3 front(0, 0, -1);  // Carried from hoop to hoop, so that the tube does not twist.
  Color color = kWhite;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const PathPoint& point = path[i];
    meshing::Require(point.radius >= 0, "a radius is negative");
    const Vec3 heading = Heading(path, i, loop);
    front = SquareTo(heading, front);
    color = point.color.value_or(color);
    hoops.push_back({point.position, front * point.radius, glm::cross(front, heading) * point.radius, color});
  }
  if (loop) {
    // The carried `front` may come round turned against the first one; the copy makes the seam
    // meet exactly.
    hoops.back() = hoops.front();
  } else {
    hoops.insert(hoops.begin(), {.center = hoops.front().center, .color = hoops.front().color});
    hoops.push_back({.center = hoops.back().center, .color = color});
  }
  return meshing::Sweep(hoops, round, loop);
}

Mesh Torus(float radius, float tubeRadius, float degrees, int steps, const Round& round) {
  meshing::Require(radius > 0 && degrees > 0 && degrees <= 360 && steps >= 2, "a torus needs a radius and an arc");
  std::vector<PathPoint> path;
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::radians(degrees) * (static_cast<float>(i) / static_cast<float>(steps) - 0.5F);
    path.push_back({{radius * std::sin(angle), radius * std::cos(angle), 0}, tubeRadius});
  }
  // The sines of -180 and 180 degrees differ by rounding, and `Tube` sees a loop only in exactly
  // equal positions.
  if (degrees == 360) path.back() = path.front();
  return Tube(path, round);
}

}  // namespace shelfwise::shapes
