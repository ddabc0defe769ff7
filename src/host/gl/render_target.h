/// A picture off the screen to draw a frame into, multisampled or not.
#pragma once

#include <optional>

#include "engine/math.h"
#include "host/gl/gl_object.h"

namespace shelfwise {

class RenderTarget {
 public:
  /// Directs drawing here. `samples` is 0 for no multisampling, and is lowered to what the driver offers.
  /// Throws `std::runtime_error` when the driver cannot make a picture of that size.
  void Begin(glm::ivec2 size, int samples);
  /// Makes what was drawn the source of reads and blits.
  void Finish();

 private:
  struct Surface {
    Surface(glm::ivec2 size, int samples, bool hasDepth);

    GlFramebuffer framebuffer;
    GlRenderbuffer color;
    GlRenderbuffer depth;
  };

  glm::ivec2 currentSize{0};
  int currentSamples = 0;
  std::optional<Surface> drawn;
  std::optional<Surface> resolved;  ///< Only when multisampled.
};

}  // namespace shelfwise
