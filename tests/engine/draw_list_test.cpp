/*
 * Checks what FillDrawList puts into a DrawList for the main camera: the matrices, which renderers
 * are listed, how they are batched and in what order. Tests place renderers in front of a fixture
 * camera, fill the list and read its instances and vertices directly, so nothing has to be drawn.
 * Choosing the main camera and reading materials are checked here too.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/resources.h"
#include "engine/screen.h"
#include "tests/support/engine_test.h"

namespace shelfwise {
namespace {

class DrawListTest : public EngineTest {
 protected:
  // The camera member's initializer has already run when this body does. From here the camera
  // looks along positive z, so a larger z is farther away.
  DrawListTest() { camera.Object().SetPosition({0, 0, -10}); }

  template <class T, class... Args>
  static T& Place(Vec3 position, Args... args) {
    SceneObject& object = NewObject();
    object.SetPosition(position);
    return object.Add<T>(args...);
  }

  // Bounds without any geometry are enough, since the tests look at listing and not at pixels.
  const Mesh small{.boundsMin = Vec3(-0.5F), .boundsMax = Vec3(0.5F)};
  const Mesh large{.boundsMin = Vec3(-4), .boundsMax = Vec3(4)};
  Camera& camera = NewObject().Add<Camera>();
  DrawList list;
};

TEST_F(DrawListTest, ScreenPointsAgreeWithWhatIsDrawn) {
  // The tilt and the lens shift keep the point off every axis of symmetry, so a dropped or swapped
  // term shows up.
  camera.Object().SetLocalEuler({12, 5, 0});
  camera.lensShift = {0.05F, -0.1F};
  const Vec3 point{1, -2, 3};
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    FillDrawList(list);
    const Vec4 clip = list.projection * list.view * Vec4(point, 1);
    const Vec3 onScreen = camera.WorldToScreenPoint(point);
    // Dividing by w gives -1 to 1 across the screen; adding 1 and halving turns that into 0 to 1,
    // and the size into pixels. A clip x of 0 lands in the middle column.
    EXPECT_LT(glm::distance(Vec2(onScreen), (Vec2(clip) / clip.w + 1.0F) / 2.0F * Screen::Size()), 0.01F);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(onScreen), point), 1e-3F);
    const Ray ray = camera.ScreenPointToRay(onScreen);
    // The distance is taken from the ray's own origin, so the check holds for both projections,
    // provided that the direction has unit length.
    EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, point)), point), 1e-3F);
  }
}

TEST_F(DrawListTest, TheMainCameraIsTheLatestOfTheHighestPriority) {
  // Both cameras have the same priority at first, so the newer one wins. An inactive camera is
  // passed over, even by one of lower priority.
  Camera& later = NewObject().Add<Camera>();
  EXPECT_EQ(Camera::Main(), &later);
  later.priority = -1;
  EXPECT_EQ(Camera::Main(), &camera);
  camera.Object().SetActive(false);
  EXPECT_EQ(Camera::Main(), &later);
}

TEST_F(DrawListTest, CopiesOfAMeshShareABatchWhateverTheirColours) {
  Place<MeshRenderer>({0, 0, 0}, &small, Material{.vertexColors = false});
  Place<MeshRenderer>({0, 0, 0}, &large);
  MaterialPropertyBlock dark;
  dark.SetColor(ShaderPropertyId("_Color"), kBlack);
  Place<MeshRenderer>({0, 0, 1}, &small).SetPropertyBlock(dark);
  FillDrawList(list);

  // The two small meshes are batched together although the large one was placed between them, and
  // their instances stand side by side. Color and vertex color weight belong to the instance, so
  // they do not split a batch.
  ASSERT_EQ(list.meshes.batches.size(), 2);
  EXPECT_EQ(list.meshes.batches[0].instanceCount, 2);
  EXPECT_EQ(list.meshes.instances[0].color, kWhite);
  EXPECT_EQ(list.meshes.instances[0].vertexColorWeight, 0);
  EXPECT_EQ(list.meshes.instances[1].color, kBlack);
}

TEST_F(DrawListTest, OnlyWhatCanBeSeenIsListed) {
  Place<MeshRenderer>({6, 0, 0}, &large);  // Its centre is outside, but not its edge.
  // Spans only 5.5 to 6.5, wholly out of view, while the large mesh in the same place reaches in
  // to 2.
  Place<MeshRenderer>({6, 0, 0}, &small);
  // Behind the camera, which stands at z = -10.
  Place<MeshRenderer>({0, 0, -20}, &small);
  Place<MeshRenderer>({0, 0, 0}, &small).SetEnabled(false);
  Place<MeshRenderer>({0, 0, 0}, &small).Object().SetLocalScale(Vec3(0));
  Place<MeshRenderer>({0, 0, 0}, &small).Object().Destroy();
  // Foreground objects go to a list of their own, so this one must not be counted among the
  // ordinary meshes.
  Renderer::SetForeground(Place<MeshRenderer>({0, 0, 0}, &small).Object(), true);
  Frames();
  FillDrawList(list);

  ASSERT_EQ(list.meshes.instances.size(), 1);
  EXPECT_EQ(list.meshes.batches[0].style.mesh, &large);
  EXPECT_EQ(list.foregroundMeshes.instances.size(), 1);
}

TEST_F(DrawListTest, TransparentThingsComeLastFromFarToNear) {
  const Picture coin = Picture::Load("Icons/coin");
  for (const float z : {1.0F, 3.0F, 2.0F}) {
    Place<MeshRenderer>({0, 0, z}, &small, Material{.transparent = true});
    Place<SpriteRenderer>({0, 0, z}, coin);
  }
  Place<MeshRenderer>({0, 0, 0}, &large);
  // The lower sorting order puts this sprite first although it is the nearest; among equal orders,
  // distance decides.
  Place<SpriteRenderer>({0, 0, 0}, coin).sortingOrder = -1;
  FillDrawList(list);

  std::vector<float> meshDepths;
  std::vector<float> spriteDepths;
  // The last column of the third row holds the instance's z. The opaque mesh at 0 comes first,
  // then the transparent ones at 3, 2 and 1.
  for (const MeshInstance& instance : list.meshes.instances) meshDepths.push_back(instance.transformRows[2].w);
  // A quad has four vertices, and its first is enough to tell its depth.
  for (std::size_t i = 0; i < list.worldQuads.vertices.size(); i += 4) {
    spriteDepths.push_back(list.worldQuads.vertices[i].position.z);
  }
  EXPECT_THAT(meshDepths, testing::ElementsAre(0, 3, 2, 1));
  EXPECT_THAT(spriteDepths, testing::ElementsAre(0, 3, 2, 1));
  EXPECT_EQ(list.worldQuads.batches.size(), 2);
}

TEST_F(DrawListTest, AMaterialIsReadOrRefused) {
  assets.Write("wood.json", R"({"color": "#ff0000", "picture": "Icons/coin", "tiling": [2, 3], "lit": false})");
  assets.Write("bad.json", R"({"color": "red"})");
  const Material* wood = Resources::Load<Material>("wood");
  ASSERT_NE(wood, nullptr);
  // Fields that the file leaves out keep their defaults, since whole materials are compared.
  EXPECT_EQ(*wood,
            (Material{.color = {1, 0, 0}, .picture = Picture::Load("Icons/coin"), .tiling = {2, 3}, .lit = false}));
  EXPECT_EQ(Material(*wood).MainTexture(), wood->MainTexture());
  EXPECT_EQ(Resources::Load<Material>("bad"), nullptr);
}

}  // namespace
}  // namespace shelfwise
