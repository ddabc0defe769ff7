/*
 * Keeps a framebuffer to draw into and, when multisampled, a second one that Finish resolves it
 * to, because multisampled pixels can't be read directly. Begin reuses both while size and
 * requested samples stay the same. Finish needs an earlier Begin.
 */
#include "host/gl/render_target.h"

#include <fmt/format.h>

#include <stdexcept>

namespace shelfwise {
namespace {

// Attaches to whichever framebuffer is bound. Zero samples gives ordinary storage.
void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, maxSamples), format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

RenderTarget::Surface::Surface(glm::ivec2 size, int samples, bool hasDepth) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
  Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  if (hasDepth) Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("The graphics driver cannot draw a picture of {}x{}", size.x, size.y));
  }
}

void RenderTarget::Begin(glm::ivec2 size, int samples) {
  if (!drawn || size != currentSize || samples != currentSamples) {
    // Frees the old surfaces before allocating new ones. If that throws, `drawn` stays empty, so
    // the next Begin tries again.
    drawn.reset();
    resolved.reset();
    if (samples > 0) resolved.emplace(size, 0, false);
    drawn.emplace(size, samples, true);
    currentSize = size;
    currentSamples = samples;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, drawn->framebuffer.Name());
}

void RenderTarget::Finish() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn->framebuffer.Name());
  if (!resolved) return;
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved->framebuffer.Name());
  // Resolving a multisampled buffer requires the same rectangle on both sides.
  glBlitFramebuffer(0, 0, currentSize.x, currentSize.y, 0, 0, currentSize.x, currentSize.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved->framebuffer.Name());
}

}  // namespace shelfwise
