/*
 * Checks small helpers for look-ups, random draws, angles, text, tweens, CSV export, cameras and
 * canvases. Many are static functions called with plain values. The camera and safe-area
 * components follow the simulated screen instead, so their tests resize it and let frames pass
 * before they read the result.
 */
#include <set>
#include <thread>

#include "engine/graphics/camera.h"
#include "engine/interface/canvas.h"
#include "engine/screen.h"
#include "tests/support/engine_test.h"
#include "toolkit/utils/canvas_safe_area_resizer.h"
#include "toolkit/utils/common_functions.h"
#include "toolkit/utils/csv_exporter.h"
#include "toolkit/utils/horizontal_camera_fov.h"
#include "toolkit/utils/list_extensions.h"
#include "toolkit/utils/screen_utils.h"
#include "toolkit/utils/transform_extensions.h"

namespace shelfwise {
namespace {

class UtilsTest : public EngineTest {
 protected:
  const std::vector<int> five{1, 2, 3, 4, 5};
};

TEST_F(UtilsTest, ALookUpOutOfBoundsAnswersTheNearestOrTheFallback) {
  EXPECT_EQ(CommonFunctions::GetIndexOrHighest(five, 7), 5);
  EXPECT_EQ(CommonFunctions::GetIndexOrHighest(std::vector<int>(), 0, false, 9), 9);
  // Counting starts at one, so 0 means index -1: it is logged and the first element is returned.
  // The two look-ups above log nothing.
  EXPECT_EQ(CommonFunctions::GetArrayStartAtOne(five, 0), 1);
  EXPECT_EQ(CommonFunctions::GetDict(std::map<int, int>{{1, 2}}, 3, true), 0);
  EXPECT_EQ(log.errors, (std::vector<std::string>{"Error: array out of bound, index -1",
                                                  "Error: dictionary does not contain index 3"}));
}

TEST_F(UtilsTest, AnglesLayersAndHighlights) {
  // Angles run clockwise from the first vector: up to left is 270, right to down is 90.
  EXPECT_NEAR(CommonFunctions::GetAngle360({0, 1, 0}, {-1, 0, 0}), 270, 1e-3);
  EXPECT_NEAR(CommonFunctions::GetAngle360({1, 0, 0}, {0, -1, 0}), 90, 1e-3);
  SceneObject& object = NewObject();
  object.SetLayer(31);
  EXPECT_TRUE(CommonFunctions::IsInLayerMask(object, 0x80000000));
  EXPECT_FALSE(CommonFunctions::IsInLayerMask(object, 0x7FFFFFFF));
  EXPECT_EQ(CommonFunctions::HighlightText("a [b] [", "red"), "a <color=red>b</color> <color=red>");
}

TEST_F(UtilsTest, DrawsAreDistinctAndRefuseAShortList) {
  EXPECT_THAT(ListExtensions::Randoms(five, 3, {2, 4}), testing::UnorderedElementsAre(1, 3, 5));
  // With everything excluded the result is empty without an error. Asking for 4 when 3 remain
  // throws out_of_range, and asking for more than the list holds throws invalid_argument.
  EXPECT_TRUE(ListExtensions::Randoms(five, 2, five).empty());
  EXPECT_THROW(ListExtensions::Randoms(five, 6), std::invalid_argument);
  EXPECT_THROW(ListExtensions::Randoms(five, 4, {2, 4}), std::out_of_range);
  EXPECT_THROW(ListExtensions::Random(std::vector<int>()), std::out_of_range);
  EXPECT_THROW(CommonFunctions::GetRandom(std::vector<int>()), std::out_of_range);
}

TEST_F(UtilsTest, EveryShuffleReachesEveryOrder) {
  std::set<std::vector<int>> byExtension;
  std::set<std::vector<int>> byCommon;
  std::set<std::vector<std::pair<int, int>>> ofDictionary;
  // Three elements have 6 orders. In 100 even draws a given order is missed with a chance of
  // (5/6)^100, about 1 in 80 million.
  for (int round = 0; round < 100; ++round) {
    std::vector<int> a{1, 2, 3};
    std::vector<int> b = a;
    ListExtensions::Shuffle(a);
    CommonFunctions::Shuffle(b);
    byExtension.insert(a);
    byCommon.insert(b);
    ofDictionary.insert(CommonFunctions::Shuffle(std::map<int, int>{{1, 1}, {2, 4}, {3, 9}}));
  }
  EXPECT_EQ(byExtension.size(), 6U);
  EXPECT_EQ(byCommon.size(), 6U);
  EXPECT_EQ(ofDictionary.size(), 6U);
}

TEST_F(UtilsTest, TheMainThreadFollowsTheSeedWhateverOtherThreadsDraw) {
  const auto first = ThreadSafeRandom::ThisThreadsRandom().Next();
  // The restart sets the random state back, so the main thread must repeat its first draw although
  // another thread has drawn in between.
  Restart();
  std::thread([] { ThreadSafeRandom::ThisThreadsRandom().Next(); }).join();
  EXPECT_EQ(ThreadSafeRandom::ThisThreadsRandom().Next(), first);
}

TEST_F(UtilsTest, ASpeedGivesAPositiveDurationEitherWay) {
  SceneObject& object = NewObject();
  EXPECT_EQ(TransformExtensions::DOMoveVelocity(object, {3, 4, 0}, 10).Duration(), 0.5F);
  // Shrinking from 3 to 1 covers 2, which at 4 per second takes 0.5 seconds. The start scale is
  // set at once.
  EXPECT_EQ(TransformExtensions::DOScaleVelocity(object, 3, 1, 4, false).Duration(), 0.5F);
  EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST_F(UtilsTest, AnExportQuotesOnlyTheFieldsThatNeedIt) {
  // The rows keep the order given, z before a, and the keys are not written.
  CsvExporter().ExportToCSV({{"z", {"plain text", "a,b"}}, {"a", {"say \"hi\"", "two\nlines"}}});
  EXPECT_EQ(data.Read(std::filesystem::path(CsvExporter::EXPORT_PATH) / "exportedData.csv"),
            "plain text,\"a,b\"\n\"say \"\"hi\"\"\",\"two\nlines\"\n");
}

TEST_F(UtilsTest, ACameraKeepsItsWidthDownToItsMinimum) {
  Screen::Resize(500, 1000);
  auto& camera = NewObject().Add<Camera>();
  auto& keeper = camera.Object().Add<HorizontalCameraFOV>();
  // The width is kept at 60 degrees: at an aspect of 0.5 the height needs 2 x atan(tan(30) / 0.5)
  // = 98.21 degrees.
  EXPECT_NEAR(camera.fieldOfView, 98.21, 0.01);
  keeper.SetZoomFactor(2);
  EXPECT_NEAR(camera.fieldOfView, 49.11, 0.01);
  Screen::Resize(1600, 900);
  Frames();
  // At 16:9 the same sum gives 35.98 degrees, halved by the zoom to 17.99, so the minimum of 30
  // applies.
  EXPECT_EQ(camera.fieldOfView, 30);

  camera.orthographic = true;
  keeper.AdjustCamera(0.5F);
  EXPECT_EQ(camera.orthographicSize, 10.8F);
}

TEST_F(UtilsTest, AMarkerLandsOverItsWorldPoint) {
  const auto& camera = NewObject().Add<Camera>();
  SceneObject& canvas = NewObject().Add<Canvas>().Object();
  const Vec3 point{1, 2, 10};
  const Vec2 local = ScreenUtils::ConvertWorldToScreenPoint(*canvas.Get<RectTransform>(), point, camera);
  EXPECT_LT(glm::distance(Vec2(canvas.ToWorld({local, 0})), Vec2(camera.WorldToScreenPoint(point))), 0.01F);
}

TEST_F(UtilsTest, TheSafeAreaIsFollowedEvenWhileTheFirstCanvasIsHidden) {
  Screen::Resize(1080, 2400);
  // This hidden resizer exists before the other and must not keep it from following the screen.
  NewObject().Add<CanvasSafeAreaResizer>().Object().SetActive(false);
  SceneObject& canvas = NewObject().Add<Canvas>().Object();
  const auto& fitted = canvas.AddChild().Add<RectTransform>();
  canvas.Add<CanvasSafeAreaResizer>().Reset();
  int raised = 0;
  CanvasSafeAreaResizer::OnResolutionOrOrientationChanged().Subscribe(&canvas, [&raised] { ++raised; });

  Screen::Resize(1080, 2400, Rect{{0, 100}, {1080, 2300}});
  Frames();
  // The anchors are the safe area's edges as shares of the screen height: 100 / 2400 and 2300 /
  // 2400.
  EXPECT_NEAR(fitted.AnchorMin().y, 0.041667, 1e-5);
  EXPECT_NEAR(fitted.AnchorMax().y, 0.958333, 1e-5);
  // A new safe area alone does not raise the event, while the new resolution below does.
  EXPECT_EQ(raised, 0);
  Screen::Resize(540, 960);
  Frames(2);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace shelfwise
