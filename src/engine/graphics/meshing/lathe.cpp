/*
 * Turns a profile of radius and height round the y axis by making each point a hoop for
 * `meshing::Sweep`; a sphere is a half circle of such points.
 */
#include <algorithm>

#include "engine/graphics/meshing/require.h"
#include "engine/graphics/meshing/sweep.h"

namespace shelfwise::shapes {

Mesh Lathe(const std::vector<ProfilePoint>& profile, const Round& round) {
  meshing::Require(profile.size() >= 2, "a profile needs two points");
  std::vector<meshing::Hoop> hoops;
  Color color = kWhite;
  for (const ProfilePoint& point : profile) {
    meshing::Require(point.radius >= 0, "a radius is negative");
    // A colour holds until a later point names another.
    color = point.color.value_or(color);
    hoops.push_back({{0, point.y, 0}, {0, 0, -point.radius}, {point.radius, 0, 0}, color});
  }
  // A profile that ends where it began, away from the axis, closes into a ring and is smoothed
  // across the seam.
  const bool loop = profile.front().radius > 0 && profile.front().radius == profile.back().radius &&
                    profile.front().y == profile.back().y;
  return meshing::Sweep(hoops, round, loop);
}

Mesh Sphere(float radius, const Round& round) {
  constexpr int kMostBands = 9;
  // Twelve sides give 6 bands, thirty are held to 9.
  const int bands = std::clamp((round.sides + 1) / 2, 2, kMostBands);
  std::vector<ProfilePoint> profile{{0, -radius}};
  for (int i = 1; i < bands; ++i) {
    const float angle = kPi * static_cast<float>(i) / static_cast<float>(bands);
    profile.push_back({radius * std::sin(angle), -radius * std::cos(angle)});
  }
  // Written as an exact 0, like the first point, because a pole is recognised by a radius of
  // exactly zero.
  profile.push_back({0, radius});
  Round smooth = round;
  smooth.crease = 180;
  return Lathe(profile, smooth);
}

}  // namespace shelfwise::shapes
