/// Draws frames with no window or display, for screenshots, tests and benchmarks.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/texture.h"
#include "host/gl/render_stats.h"

namespace shelfwise {

/// Every operation throws `std::runtime_error` with one clear line when it fails.
class OffscreenRenderer {
 public:
  OffscreenRenderer();
  ~OffscreenRenderer();

  /// Returns when the frame is complete, so it can be timed.
  RenderStats Draw(const DrawList& list, int width, int height, bool multisampled);
  /// The frame drawn last, opaque.
  Texture ReadPixels() const;
  void SavePng(const std::filesystem::path& path) const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace shelfwise
