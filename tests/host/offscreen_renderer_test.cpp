/*
 * Draws small hand-built scenes into an offscreen picture and checks single pixels and draw
 * counts. A test fills the draw list, Draw renders it and reads the pixels back into frame, and
 * Pixel and Channel look there, so they need a Draw first. World coordinates from -1 to 1 map to
 * 64 pixels, 32 to a unit, and smaller z is nearer.
 */
#include "host/gl/offscreen_renderer.h"

#include <gmock/gmock.h>

#include <deque>

#include "engine/graphics/mesh.h"
#include "engine/graphics/picture_quad.h"

namespace shelfwise {
namespace {

constexpr int kSide = 64;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// With no camera, the world from -1 to 1 fills the picture.
class OffscreenRendererTest : public testing::Test {
 protected:
  OffscreenRendererTest() { list.screenSize = Vec2(kSide); }

  const Mesh* Square(Vec3 normal = {0, 0, -1}) {
    // A deque keeps earlier meshes in place as it grows, so the pointers already held by styles in
    // the list stay good.
    Mesh& mesh = meshes.emplace_back();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
      mesh.vertices.push_back({.position = {corner - 0.5F, 0}, .normal = normal, .uv = corner});
    }
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return &mesh;
  }

  static MeshInstance At(Vec3 place, Color color, float xScale = 1) {
    return {.transformRows = {Vec4(xScale, 0, 0, place.x), Vec4(0, 1, 0, place.y), Vec4(0, 0, 1, place.z)},
            .color = color};
  }

  void Cover(const QuadStyle& style, Color color) {
    list.screenQuads.Add(style, PictureQuad({kSide / 2, kSide / 2, 0}, {kSide, 0, 0}, {0, kSide, 0}, {}, color));
  }

  RenderStats Draw(int side = kSide, bool multisampled = false) {
    const RenderStats stats = renderer.Draw(list, side, side, multisampled);
    frame = renderer.ReadPixels();
    return stats;
  }

  /// From the bottom left.
  std::uint32_t Pixel(int x, int y) const { return frame.pixels.at((frame.height - 1 - y) * frame.width + x); }
  int Channel(int x, int y, int channel) const { return static_cast<int>(Pixel(x, y) >> 8 * channel & 0xFF); }

  OffscreenRenderer renderer;
  std::deque<Mesh> meshes;
  DrawList list;
  Texture frame;
};

TEST_F(OffscreenRendererTest, InstancesShareACallAndNearerOnesWin) {
  const MeshStyle style{.mesh = Square(), .lit = false};
  list.meshes.Add(style, At({-0.25F, 0, 0}, kRed));
  list.meshes.Add(style, At({0.25F, 0, 0.5F}, kGreen));
  list.worldQuads.Add({}, PictureQuad({0, 0, 0.25F}, {2, 0, 0}, {0, 0.25F, 0}, {}, kBlue));

  for (const bool multisampled : {false, true}) {
    const RenderStats stats = Draw(kSide, multisampled);
    // The two squares share one call and the strip takes the other.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 6);
    // At x = 32 all three overlap and red has the least z. At 50 the red square has ended, and at
    // y = 42 so has the strip.
    EXPECT_EQ(Pixel(32, 32), kRed.Packed());
    EXPECT_EQ(Pixel(50, 32), kBlue.Packed());
    EXPECT_EQ(Pixel(50, 42), kGreen.Packed());
  }
}

TEST_F(OffscreenRendererTest, TheForegroundCoversTheWorldAndLowCanvasesOnly) {
  const MeshStyle style{.mesh = Square(), .lit = false};
  list.meshes.Add(style, At({0, 0, -0.9F}, kRed));
  list.foregroundMeshes.Add(style, At({0, 0, 0.9F}, kGreen));
  Cover({.sortOrder = 4}, kWhite);
  Cover({.clip = Rect{{0, 0}, {32, kSide}}, .sortOrder = 5}, kBlue);
  Draw();
  // The foreground square spans 16 to 48. It hides the nearer red mesh and the canvas of order 4,
  // but not that of order 5.
  EXPECT_EQ(Pixel(40, 32), kGreen.Packed());
  EXPECT_EQ(Pixel(24, 32), kBlue.Packed());
  EXPECT_EQ(Pixel(60, 32), kWhite.Packed());
}

TEST_F(OffscreenRendererTest, LightComesFromTheUpperLeftAndShadowsLeanViolet) {
  list.meshes.Add({.mesh = Square(glm::normalize(Vec3(-1, 1, -1)))}, At({-0.5F, 0, 0}, kWhite));
  // The scale of -1 turns this normal's x to the right, away from the light, and reverses the
  // winding of the triangles as well.
  list.meshes.Add({.mesh = Square(glm::normalize(Vec3(-1, -1, -0.2F))), .mirrored = true},
                  At({0.5F, 0, 0}, kWhite, -1));
  Draw();
  EXPECT_GT(Channel(16, 32, 1), 240);
  EXPECT_THAT(Channel(48, 32, 1), testing::AllOf(testing::Gt(100), testing::Lt(150)));
  EXPECT_GT(Channel(48, 32, 2), Channel(48, 32, 0));
  EXPECT_GT(Channel(48, 32, 0), Channel(48, 32, 1));
}

TEST_F(OffscreenRendererTest, ClipsAndHolesFollowTheRenderScale) {
  QuadStyle style{.clip = Rect{{0, 0}, {kSide, 48}}, .holeCount = 1};
  style.holes[0] = {.rect = {{0, 0}, {32, 32}}, .radius = 16};
  Cover(style, kRed);
  // Everything halves: the clip ends at y = 24 and the hole is a circle of radius 8 about (8, 8).
  Draw(kSide / 2);
  EXPECT_EQ(Pixel(8, 8), kBlack.Packed());
  EXPECT_EQ(Pixel(15, 15), kRed.Packed()) << "outside the hole's round corner";
  EXPECT_EQ(Pixel(20, 23), kRed.Packed());
  EXPECT_EQ(Pixel(20, 24), kBlack.Packed());
}

TEST_F(OffscreenRendererTest, BlendsMixAddOrReplace) {
  list.clearColor = kBlue;
  const std::vector<std::pair<Blend, int>> blueLeft{{Blend::Alpha, 128}, {Blend::Additive, 255}, {Blend::Opaque, 0}};
  for (const auto& [blend, blue] : blueLeft) {
    // Clear must leave clearColor alone, since it is set once before the loop.
    list.Clear();
    Cover({.blend = blend}, kRed.WithAlpha(0.5F));
    Draw();
    // Red is 128 under all three blends, so its alpha scales it even in Opaque.
    EXPECT_NEAR(Channel(5, 5, 0), 128, 1);
    EXPECT_NEAR(Channel(5, 5, 2), blue, 1);
  }
}

TEST_F(OffscreenRendererTest, ATextureIsUprightAndNeverStale) {
  std::optional<Texture> texture = Texture{.width = 1, .height = 2, .pixels = {kRed.Packed(), kGreen.Packed()}};
  Cover({.texture = &*texture}, kWhite);
  Draw();
  // Rows run from the top, so the first pixel, red, shows near the upper edge.
  EXPECT_EQ(Pixel(5, 60), kRed.Packed());

  // The list still points into the optional, whose storage emplace reuses.
  texture.emplace(Texture{.width = 1, .height = 1, .pixels = {kBlue.Packed()}});  // Same address and version.
  Draw();
  EXPECT_EQ(Pixel(5, 60), kBlue.Packed());

  texture->pixels = {kGreen.Packed()};
  ++texture->version;
  Draw();
  EXPECT_EQ(Pixel(5, 60), kGreen.Packed());
}

TEST_F(OffscreenRendererTest, APictureThatCannotBeWrittenIsAnError) {
  Draw();
  EXPECT_THROW(renderer.SavePng("/no/such/folder/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace shelfwise
