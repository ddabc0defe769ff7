// What a stage, with its HUD, asks of the graphics driver.

#include "bench/game_bench.h"
#include "engine/screen.h"
#include "host/gl/offscreen_renderer.h"

namespace shelfwise {
namespace {

constexpr int kFrames = 200;

class Drawing : public GameBench {};

/// The backdrop is the mesh with the largest texture.
DrawList OnlyTheBackdrop(const DrawList& whole) {
  // The screen size and both matrices are copied with it, so that the backdrop lands where it does
  // in the whole frame.
  DrawList list{.screenSize = whole.screenSize, .view = whole.view, .projection = whole.projection};
  const auto pixels = [](const MeshList::Batch& batch) {
    // A batch without a texture counts as 0, and so loses to one whose texture has pixels.
    return batch.style.texture ? batch.style.texture->pixels.size() : 0;
  };
  // The list must hold at least one batch, because the result is dereferenced unchecked. Of
  // equally large textures the first wins.
  const auto backdrop = std::ranges::max_element(whole.meshes.batches, {}, pixels);
  // Only the batch's first instance is taken, even if it has more.
  list.meshes.Add(backdrop->style, whole.meshes.instances.at(backdrop->firstInstance));
  return list;
}

TEST_F(Drawing, CallsAndTriangles) {
  StartStage({.stage = kFullestStage});
  const RunStats fullest = driver->Stats();
  Report("draw calls on the fullest stage", fullest.drawCalls, "", 80);
  Report("triangles on the fullest stage", fullest.triangles, "", 60'000);

  Samples calls;
  Samples triangles;
  // With a count of 100 the visits run through stages 1 to 100, once each.
  VisitStages(kStageCount, [&] {
    const RunStats stats = driver->Stats();
    calls.Add(stats.drawCalls);
    triangles.Add(stats.triangles);
  });
  Report("most draw calls on any stage", calls.Worst(), "", 80);
  Report("most triangles on any stage", triangles.Worst(), "", 60'000);
}

TEST_F(Drawing, AgainstTheBackdrop) {
  StartStage({.stage = kFullestStage});
  DrawList stage;
  // Filled once, before the clock runs: the timings below cover drawing alone.
  FillDrawList(stage);
  const DrawList backdrop = OnlyTheBackdrop(stage);

  OffscreenRenderer renderer;
  const auto draw = [&](const DrawList& list) {
    // Wall time also counts what this thread spends waiting inside the call, which its processor
    // time would leave out.
    return WallMilliseconds([&] { renderer.Draw(list, Screen::Width(), Screen::Height(), false); });
  };
  Samples stageFrames;
  Samples backdropFrames;
  for (int frame = 0; frame < kFrames; ++frame) {  // By turns, so that both meet the same load.
    stageFrames.Add(draw(stage));
    backdropFrames.Add(draw(backdrop));
  }
  Report("the fullest stage at 540x960, no multisampling, median", stageFrames.Median(), "ms");
  Report("  only its backdrop", backdropFrames.Median(), "ms");
  // A ratio of two medians taken on one machine depends less on its speed than the milliseconds
  // do: 24 ms against 2 ms gives 12, which still meets the budget.
  Report("  the first against the second", stageFrames.Median() / backdropFrames.Median(), "times", 12);
}

}  // namespace
}  // namespace shelfwise
