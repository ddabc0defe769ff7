/*
 * Checks the quads and pixels that the interface produces: rasterized pictures, sliced, tiled and
 * partly filled images, batching, and the shared atlas. Most tests build elements on the fixture's
 * half-scale canvas and inspect the quads that Draw returns, where 200 canvas units are 100
 * pixels. The picture and atlas tests read pixels instead.
 */
#include "engine/graphics/atlas.h"
#include "engine/interface/text.h"
#include "tests/engine/interface_test.h"

namespace shelfwise {
namespace {

class InterfaceDrawingTest : public InterfaceTest {
 protected:
  InterfaceDrawingTest() {
    // Half opacity makes premultiplied pixels differ from plain ones, and the slice margins of 10
    // leave a middle of 20 by 20.
    assets.Write("Box.svg", R"(<svg stroke-width="3" viewBox="0 0 40 40" data-slice="10 10 10 10">
                               <rect width="40" height="40" fill="#ff0000" opacity="0.5"/></svg>)");
  }

  /// In square pixels.
  static float DrawnArea() {
    const QuadList list = Draw();
    float area = 0;
    for (std::size_t i = 0; i < list.vertices.size(); i += 4) {
      const auto diagonal = [&](std::size_t from) {
        return list.vertices[from + 2].position - list.vertices[from].position;
      };
      // Half the cross product of its diagonals is the area of any convex quad, so the slanted
      // pieces of a radial fill count correctly. A square of side 100 has diagonals (100, 100) and
      // (-100, 100), which give 20,000 / 2 = 10,000.
      area += glm::length(glm::cross(diagonal(i), diagonal(i + 1))) / 2;
    }
    return area;
  }
};

TEST_F(InterfaceDrawingTest, APictureIsPremultipliedAndCanBeRecolored) {
  const Picture box = Picture::Load("Box");
  EXPECT_THAT(box.Size(), IsAt(40, 40));
  const Picture::ColorSwap swap{Color::Hex(0xff0000), Color::Hex(0x0000ff)};
  // Alpha is the top byte and red the lowest. Half of 255 is 127, or 0x7F, and the mask drops the
  // low three bits to forgive rounding, leaving 0x78. Red that was not premultiplied would give
  // 0xF8.
  EXPECT_EQ(box.ToTexture(8).pixels.at(20) & 0xF8F8F8F8, 0x78000078);
  EXPECT_EQ(box.Recolored({&swap, 1}).ToTexture(8).pixels.at(20) & 0xF8F8F8F8, 0x78780000);
}

TEST_F(InterfaceDrawingTest, ABadPictureIsEmptyAndLoggedOnce) {
  assets.Write("Broken.svg", "<svg width=");
  // Five loads but two errors: one for each bad path, and none for the empty one.
  for (const char* path : {"Missing", "Missing", "Broken", "Broken", ""}) EXPECT_FALSE(Picture::Load(path));
  EXPECT_EQ(log.errors.size(), 2);
}

TEST_F(InterfaceDrawingTest, SlicesTilesAndFillsCoverExactlyTheirShare) {
  auto& image = AddSolid<Image>(*canvas, {200, 200});
  image.SetPicture("Box");
  // The image spans 220 to 320 by 430 to 530 pixels. Vertex 2 is the far corner of the first
  // slice, whose 10 units are 5 pixels at this scale.
  EXPECT_THAT(Draw().vertices.at(2).position, IsAt(225, 435));  // The corner slice is not stretched.
  image.pictureScale = 1.5F;
  for (const auto fit : {Image::Fit::Stretch, Image::Fit::Tile}) {
    for (const auto method : {Image::FillMethod::Horizontal, Image::FillMethod::Vertical, Image::FillMethod::Radial}) {
      for (const float amount : {0.0F, 0.125F, 0.5F, 0.875F, 1.0F}) {
        image.fit = fit;
        image.fillMethod = method;
        image.SetFillAmount(amount);
        // The whole image covers 100 by 100 pixels, so an amount of 0.125 must draw 1,250
        // whichever fit and method are used.
        EXPECT_NEAR(DrawnArea(), 10'000 * amount, 1);
      }
    }
  }
}

TEST_F(InterfaceDrawingTest, PicturesTextAndPlainColorShareOneCall) {
  AddSolid<Image>(*canvas, {200, 200}).SetPicture("Box");
  auto& text = AddRect(*canvas, {200, 200}).Object().Add<Text>();
  text.outline.width = 0.1F;
  text.SetText("<color=#00ff00>Hi</color>");
  AddSolid<Image>(*canvas, {50, 50});
  EXPECT_EQ(Draw().batches.size(), 1);
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("Hi"));
  text.SetAlpha(0);
  EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

TEST_F(InterfaceDrawingTest, TheAtlasStaysBoundedAndKeepsItsEntriesApart) {
  Atlas& atlas = Atlas::Shared();
  const auto middlePixel = [](const TextureRegion& region) {
    // The region works in fractions of the texture, so its middle is scaled by the texture's size
    // to find a pixel.
    const glm::ivec2 at = region.At(Vec2(0.5F)) * Vec2(region.texture->width, region.texture->height);
    return region.texture->pixels.at(at.y * region.texture->width + at.x);
  };
  for (std::uint32_t id = 1; id <= 150; ++id) {
    atlas.Trim();
    // Sides vary between 40 and 639, to make packing uneven: id 1 gives 137 and id 150 gives 190.
    const int side = 40 + static_cast<int>(id * 97 % 600);
    atlas.Add({.id = id}, {side, side, std::vector<std::uint32_t>(side * side, id)});
    // Trimming comes before adding, so an addition may exceed the budget, but by no more than one
    // page.
    ASSERT_LE(atlas.PixelCount(), Atlas::kBudgetPixels + Atlas::kPageSize * Atlas::kPageSize);
    for (std::uint32_t earlier = 1; earlier <= id; ++earlier) {
      const Atlas::Entry* entry = atlas.Find({.id = earlier});
      // An entry may have been dropped, but one that is still found must hold its own id; another
      // value means that a later entry overwrote it.
      ASSERT_TRUE(!entry || middlePixel(entry->region) == earlier);
    }
  }
  EXPECT_EQ(atlas.Find({.id = 1}), nullptr);
}

}  // namespace
}  // namespace shelfwise
