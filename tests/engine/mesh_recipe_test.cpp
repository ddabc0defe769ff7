/*
 * Builds meshes from JSON recipes and in code, and checks their geometry rather than exact
 * vertices. FromParts wraps a list of parts into a recipe named "sample", and VolumeOfSoundSolid
 * walks the triangles, reporting holes and wrong normals on the way to the volume. Other tests
 * look at colour, gloss and the height of a print, and the last one expects malformed recipes to
 * throw.
 */
#include "engine/graphics/mesh_recipe.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace shelfwise {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Takes what goes between the brackets of the array, so a comma separates two parts and an empty
// string gives a recipe without parts.
Mesh FromParts(const std::string& parts) {
  return Mesh::FromJson(nlohmann::ordered_json::parse(R"({"parts": [)" + parts + "]}"), "sample");
}

/// Checks that `mesh` has no hole and is lit from the side it faces. Inside out, its volume is negative.
float VolumeOfSoundSolid(const Mesh& mesh) {
  float volume = 0;
  Vec3 openings(0);
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t n) { return mesh.vertices.at(mesh.indices[i + n]); };
    const Vec3 facing = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    for (std::size_t n = 0; n < 3; ++n) EXPECT_GT(glm::dot(facing, corner(n).normal), 0) << "triangle " << i / 3;
    // The signed volume of the tetrahedron between this triangle and the origin. Over a closed
    // surface, whatever lies outside the solid cancels out.
    volume += glm::dot(corner(0).position, facing) / 6;
    // These vectors add up to zero on a closed surface, so a missing triangle leaves a remainder.
    openings += facing;
  }
  EXPECT_NEAR(glm::length(openings), 0, 1e-3);
  return volume;
}

TEST(MeshRecipeTest, SolidsAreClosedAndFaceOutward) {
  // The rounded box has a core of side 1 with six slabs 0.5 thick, which makes 4. Its twilight
  // edges would not be flat: twelve quarter cylinders add 0.75 pi, and eight corners form one ball
  // of pi / 6. The U-shaped outline has an area of 9 - 2 = 7 and a depth of 2, hence 14. The
  // mirrored box counts twice, 2 * 6 = 12, and two places repeated three times around give 6.
  const std::pair<const char*, float> volumes[] = {
      {R"({"lathe": [[0, 0], [1, 0], [1, 2], [0, 2]], "sides": 32})", 2 * kPi},
      {R"({"sphere": 1, "sides": 32})", 4 * kPi / 3},
      {R"({"torus": [3, 1], "steps": 32, "sides": 24})", 6 * kPi * kPi},
      {R"({"torus": [3, 1], "arc": 90, "sides": 24})", 1.5F * kPi * kPi},
      {R"({"tube": [[0, 0, 0], [0, 0, 3]], "radius": 1, "sides": 32})", 3 * kPi},
      {R"({"box": [1, 2, 3]})", 6},
      {R"({"box": [2, 2, 2], "radius": 0.5, "steps": 4})", 4 + 0.75F * kPi + kPi / 6},
      {R"({"extrude": [[0, 0], [3, 0], [3, 3], [2, 3], [2, 1], [1, 1], [1, 3], [0, 3]], "depth": 2})", 14},
      {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1, "bevel": 0.2})", 2.7F},
      {R"({"box": [1, 1, 1], "at": [2, 0], "rotate": [10, 20, 30], "scale": [1, 2, 3], "mirror": true})", 12},
      {R"({"parts": [{"box": [1, 1, 1], "at": [[3, 0], [5, 0]]}], "around": 3})", 6},
  };
  for (const auto& [part, volume] : volumes) {
    SCOPED_TRACE(part);
    // Flat facets only approximate round shapes, hence the margin of 4 percent.
    EXPECT_NEAR(VolumeOfSoundSolid(FromParts(part)), volume, volume * 0.04F);
  }
}

TEST(MeshRecipeTest, BandsMeetAtASharpLineAndKeepTheirPaintInAGroup) {
  const Mesh mesh =
      FromParts(R"({"parts": [{"lathe": [[1, 0, "#ff0000"], [1, 1, "#0000ff"], [1, 2]], "gloss": 0.25}]})");
  for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
    // A band takes the colour of the point it starts from, red below and blue above. Both bands
    // have equally many triangles, so the indices split in half.
    const Color band = Color::Hex(i < mesh.indices.size() / 2 ? 0xFF0000 : 0x0000FF);
    ASSERT_EQ(mesh.vertices[mesh.indices[i]].color, band.Packed());
    ASSERT_EQ(mesh.vertices[mesh.indices[i]].gloss, 0.25F);
  }
}

TEST(MeshRecipeTest, APrintLiesJustAboveTheFrontOfWhatItIsOn) {
  const Mesh ball = shapes::Sphere(1, {.sides = 18});
  const Mesh mesh = MeshRecipe().Add(ball).Print(shapes::Sheet(shapes::Oval({0.5F, 0.5F}))).Build();
  ASSERT_GT(mesh.indices.size(), ball.indices.size());
  // The triangles of the print follow those of the ball, so the loop starts where the ball ends.
  for (std::size_t i = ball.indices.size(); i < mesh.indices.size(); i += 3) {
    Vec3 middle(0);
    for (std::size_t n = 0; n < 3; ++n) middle += mesh.vertices[mesh.indices[i + n]].position / 3.0F;
    EXPECT_LT(middle.z, 0);
    EXPECT_NEAR(glm::length(middle), 1.02, 0.03);
  }
}

TEST(MeshRecipeTest, AMalformedRecipeIsRefusedWithItsNameAndTheReason) {
  // Each row pairs the parts with a piece of the expected message. Parts are counted from 1, so
  // the second one is "part 2".
  const std::pair<const char*, const char*> reasons[] = {
      {"", "no parts"},
      {R"({"sphere": 1}, {"color": "#ffffff"})", "part 2: no shape"},
      {R"({"sphere": 1, "box": [1, 1, 1]})", "more than one shape"},
      {R"({"sphere": 1, "colour": "#ffffff"})", "colour"},
      {R"({"sphere": 1, "color": "red"})", "#rrggbb"},
      {R"({"sphere": "big"})", "number"},
      {R"({"sphere": 0})", "no surface"},
      {R"({"sphere": 1, "sides": 1e12})", "out of range"},
      {R"({"sphere": 1, "scale": 0})", "scale"},
      {R"({"lathe": [[1, 0]]})", "two points"},
      {R"({"tube": [[0, 0, 0], [0, 1, 0], [0, 1, 0]], "radius": 1})", "twice"},
      {R"({"box": [1, -1, 1]})", "size"},
      {R"({"extrude": [[0, 0], [2, 2], [2, 0], [0, 1]], "depth": 1})", "crosses itself"},
      {R"({"sphere": 1}, {"print": 2})", "over the edge"},
  };
  for (const auto& test : reasons) {
    EXPECT_THAT([&] { FromParts(test.first); },
                testing::ThrowsMessage<std::exception>(AllOf(HasSubstr("sample"), HasSubstr(test.second))))
        << test.first;
  }
}

}  // namespace
}  // namespace shelfwise
