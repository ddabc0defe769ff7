/*
 * Builds each shipped match item from its JSON recipe and checks its size, footing, normals and
 * triangle count. The loop also adds up the triangles, so that the average over all the goods can
 * be held to a tighter limit than a single one.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/graphics/mesh.h"
#include "host/storage/shipped_assets.h"

namespace shelfwise {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

void ExpectFitsASlot(const Mesh& good) {
  EXPECT_THAT(good.Size().x, AllOf(Ge(0.35F), Le(0.48F)));
  EXPECT_THAT(good.Size().y, AllOf(Ge(0.45F), Le(0.78F)));
  EXPECT_LE(good.Size().z, 0.42F);
  // The middle of the underside has to be the origin, so that a good placed at a point stands on
  // it.
  const Vec3 foot(good.Center().x, good.boundsMin.y, good.Center().z);
  EXPECT_NEAR(glm::length(foot), 0, 1e-4);
}

TEST(ShippedGoodsTest, EachStandsInItsSlotWithinTheTriangleBudget) {
  const auto folder = ShippedAssets() / "MatchItems";
  int goods = 0;
  int triangles = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string id = file.path().stem();
    SCOPED_TRACE(id);
    const Mesh good = Mesh::FromJson(nlohmann::ordered_json::parse(std::ifstream(file.path())), id);
    ExpectFitsASlot(good);
    EXPECT_LE(good.TriangleCount(), 800);
    for (const MeshVertex& vertex : good.vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3);
    ++goods;
    triangles += good.TriangleCount();
  }
  // Stops the test when the folder holds too few goods, which also keeps the division below from
  // dividing by zero.
  ASSERT_GE(goods, 48);
  EXPECT_LE(triangles / goods, 500) << "eighteen full shelves must leave room in a frame of 60,000 triangles";
}

}  // namespace
}  // namespace shelfwise
