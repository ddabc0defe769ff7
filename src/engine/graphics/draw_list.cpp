#include "engine/graphics/draw_list.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/render_queue.h"
#include "engine/run_local.h"
#include "engine/screen.h"

namespace shelfwise {
namespace {

const RunLocal<RenderQueue> queue;

}  // namespace

void FillDrawList(DrawList& list) {
  list.Clear();
  list.screenSize = Screen::Size();
  list.clearColor = kBlack;
  if (const Camera* camera = Camera::Main()) queue->Fill(list, *camera);
}

}  // namespace shelfwise
