/*
 * Renders a draw list into an off-screen target through a private context and hands the result
 * back as pixels or a PNG. Draw has to come first, since ReadPixels reads the framebuffer that the
 * target's Finish left bound for reading. Both make the context current themselves, so several
 * renderers can take turns on a thread.
 */
#include "host/gl/offscreen_renderer.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

#include "host/gl/frame_painter.h"
#include "host/gl/headless_context.h"
#include "host/gl/render_target.h"

namespace shelfwise {
namespace {

constexpr int kSamples = 4;

}  // namespace

struct OffscreenRenderer::Parts {
  // Stays the first member: the painter and target create GL objects while being constructed and
  // free them before the context goes.
  HeadlessContext context;
  FramePainter painter;
  RenderTarget target;
  glm::ivec2 size{0};
};

OffscreenRenderer::OffscreenRenderer() : parts(std::make_unique<Parts>()) {}

// The parts are destroyed after this body, so their GL objects are deleted in the right context.
OffscreenRenderer::~OffscreenRenderer() { parts->context.MakeCurrent(); }

RenderStats OffscreenRenderer::Draw(const DrawList& list, int width, int height, bool multisampled) {
  parts->context.MakeCurrent();
  parts->target.Begin({width, height}, multisampled ? kSamples : 0);
  parts->size = {width, height};
  const RenderStats stats = parts->painter.Draw(list, parts->size);
  parts->target.Finish();
  // Waits for the driver to complete the work, not merely to accept it.
  glFinish();
  return stats;
}

Texture OffscreenRenderer::ReadPixels() const {
  if (parts->size.x == 0) throw std::runtime_error("No frame has been drawn yet");
  parts->context.MakeCurrent();
  Texture frame{.width = parts->size.x, .height = parts->size.y};
  std::vector<std::uint32_t> bottomUp(static_cast<std::size_t>(frame.width) * frame.height);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

  frame.pixels.reserve(bottomUp.size());
  // OpenGL returns the bottom row first, so rows are copied from the last to the first.
  for (auto rowEnd = bottomUp.end(); rowEnd != bottomUp.begin(); rowEnd -= frame.width) {
    frame.pixels.insert(frame.pixels.end(), rowEnd - frame.width, rowEnd);
  }
  const std::uint32_t opaque = kBlack.Packed();
  for (std::uint32_t& pixel : frame.pixels) pixel |= opaque;
  return frame;
}

void OffscreenRenderer::SavePng(const std::filesystem::path& path) const {
  constexpr int kPixelBytes = sizeof(std::uint32_t);
  Texture frame = ReadPixels();
  // The surface borrows the pixels, so `frame` must outlive it. A row 100 pixels wide takes 400
  // bytes.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(frame.pixels.data(), frame.width, frame.height, kPixelBytes * 8,
                                         frame.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
  }
}

}  // namespace shelfwise
