/*
 * Refills the list for one frame: first what the run's render queue shows through the main camera,
 * then the canvases, which are drawn even without a camera.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/atlas.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/render_queue.h"
#include "engine/interface/interface_system.h"
#include "engine/run_local.h"
#include "engine/screen.h"

namespace shelfwise {
namespace {

const RunLocal<RenderQueue> queue;

}  // namespace

void FillDrawList(DrawList& list) {
  list.Clear();
  Atlas::Shared().Trim();
  list.screenSize = Screen::Size();
  // Remains the background when there is no camera.
  list.clearColor = kBlack;
  if (const Camera* camera = Camera::Main()) queue->Fill(list, *camera);
  DrawCanvases(list.worldQuads, list.screenQuads);
}

}  // namespace shelfwise
