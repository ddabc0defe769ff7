/// What drawing one frame took.
#pragma once

namespace shelfwise {

struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace shelfwise
