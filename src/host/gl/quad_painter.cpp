/*
 * Draws runs of textured or plain quads, with optional clips and soft-edged holes. Draw uploads
 * just the vertices its batches span, then sets each batch's program, blending and scissor before
 * drawing its part of a shared index buffer. That buffer holds the same pattern for any quads, so
 * it is rebuilt only when a run is longer than those before it. Clips and holes are given in the
 * caller's pixels and related to the target's by pixelScale, so the scale must be set before Draw.
 */
#include "host/gl/quad_painter.h"

#include <algorithm>
#include <bit>
#include <glm/gtc/type_ptr.hpp>

namespace shelfwise {
namespace {

constexpr int kQuadVertices = 4;
// Two triangles that share the diagonal from corner 0 to corner 2. For quad 2 they become 8, 9, 10
// and 8, 10, 11.
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// Multiplies the colour by its alpha here, which is why blending takes the source with GL_ONE.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClipSpace;
out vec2 texturePoint;
out vec4 tint;

void main() {
  gl_Position = toClipSpace * vec4(position, 1.0);
  texturePoint = uv;
  tint = vec4(color.rgb * color.a, color.a);
})";

// Each hole is a rounded box, and `outside` is the signed distance from its edge, negative within.
// With half size 50x20, radius 10 and feather 4, a point 52 to the right of the centre has corner
// (12, -10), so it lies 12 - 10 = 2 outside. As 2 / 4 reaches 0.5, it is drawn in full; on the
// edge itself half remains, and 2 inside nothing does.
constexpr std::string_view kFragmentShader = R"(
in vec2 texturePoint;
in vec4 tint;
out vec4 result;
uniform sampler2D picture;
#if HOLES
uniform vec2 toScreen;
uniform int holeCount;
uniform vec4 holeBoxes[4];  // Centre and half size.
uniform vec2 holeEdges[4];  // Radius and feather.
#endif

void main() {
  result = tint;
#if TEXTURED
  result *= texture(picture, texturePoint);
#endif
#if HOLES
  for (int i = 0; i < holeCount; ++i) {
    vec2 corner = abs(gl_FragCoord.xy * toScreen - holeBoxes[i].xy) - holeBoxes[i].zw + holeEdges[i].x;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - holeEdges[i].x;
    result *= smoothstep(-0.5, 0.5, outside / holeEdges[i].y);
  }
#endif
})";
static_assert(QuadStyle::kMaxHoles == 4, "The fragment shader's arrays have this size");

}  // namespace

QuadPainter::QuadPainter(TextureCache& textures) : textures(textures) {
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  // The layout remembers this binding, so Upload can fill the index buffer after binding the
  // layout alone.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  BindAttribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
  BindAttribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
  BindAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
}

void QuadPainter::Draw(const QuadList& list, std::span<const QuadList::Batch> batches, const Mat4& toClipSpace,
                       RenderStats& stats) {
  if (batches.empty()) return;
  // The batches must follow one another in the list. Starting at quads 10 and 14 with 4 and 6
  // quads, they span 14 + 6 - 10 = 10 quads, or 40 vertices.
  const std::size_t firstQuad = batches.front().firstQuad;
  const std::size_t quadCount = batches.back().firstQuad + batches.back().quadCount - firstQuad;
  Upload(std::span(list.vertices).subspan(firstQuad * kQuadVertices, quadCount * kQuadVertices));
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  for (const QuadList::Batch& batch : batches) {
    Apply(batch.style, toClipSpace);
    // Offsets count from the uploaded run: in that example the second batch starts 4 quads in, at
    // byte 4 * 24 = 96.
    glDrawElements(GL_TRIANGLES, batch.quadCount * static_cast<int>(kQuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset((batch.firstQuad - firstQuad) * sizeof(kQuadIndices)));
    ++stats.drawCalls;
    stats.triangles += batch.quadCount * 2;
  }
  // A scissor left on would also cut later clears, blits and meshes.
  glDisable(GL_SCISSOR_TEST);
}

void QuadPainter::Upload(std::span<const QuadVertex> vertices) {
  glBindVertexArray(layout.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  FillBuffer(GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);

  const std::size_t quadCount = vertices.size() / kQuadVertices;
  if (quadCount <= indexedQuads) return;
  // Rounds up to a power of two so that slowly growing runs rarely rebuild the indices: 5 quads
  // make room for 8.
  indexedQuads = std::bit_ceil(quadCount);
  std::vector<std::uint32_t> indices;
  for (std::uint32_t quad = 0; quad < indexedQuads; ++quad) {
    for (const std::uint32_t corner : kQuadIndices) indices.push_back(quad * kQuadVertices + corner);
  }
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
}

void QuadPainter::Apply(const QuadStyle& style, const Mat4& toClipSpace) {
  const ShaderProgram& program = ProgramFor(style);
  program.Use();
  glUniformMatrix4fv(program.Uniform("toClipSpace"), 1, GL_FALSE, glm::value_ptr(toClipSpace));
  if (style.texture != nullptr) textures.Bind(*style.texture);
  if (style.holeCount > 0) ApplyHoles(program, style);
  // A hole works by fading the result, so even an opaque style needs blending when it has one.
  SetCapability(GL_BLEND, style.blend != Blend::Opaque || style.holeCount > 0);
  glBlendFunc(GL_ONE, style.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  ApplyClip(style.clip);
}

// At a scale of 2, a clip from (10, 20) to (110, 70) becomes a scissor at (20, 40) of 200x100.
// Edges are rounded rather than sizes, so clips that touch still meet exactly.
void QuadPainter::ApplyClip(const std::optional<Rect>& clip) const {
  SetCapability(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  constexpr float kFarOutside = 32768;  // Keeps an unbounded side within what an int holds.
  const glm::ivec2 min = glm::round(glm::clamp(clip->min * pixelScale, 0.0F, kFarOutside));
  const glm::ivec2 max = glm::round(glm::clamp(clip->max * pixelScale, 0.0F, kFarOutside));
  // A negative size is an error to glScissor, which would leave the previous clip in force. Zero
  // draws nothing.
  const glm::ivec2 size = glm::max(max - min, 0);
  glScissor(min.x, min.y, size.x, size.y);
}

// The style may have at most kMaxHoles holes, the size of these arrays and of the shader's.
void QuadPainter::ApplyHoles(const ShaderProgram& program, const QuadStyle& style) const {
  std::array<Vec4, QuadStyle::kMaxHoles> boxes;
  std::array<Vec2, QuadStyle::kMaxHoles> edges;
  for (int i = 0; i < style.holeCount; ++i) {
    const Hole& hole = style.holes[i];
    const Vec2 half = hole.rect.Size() / 2.0F;
    boxes[i] = {hole.rect.Center(), half};
    // The radius can't exceed half the shorter side: 30 on an 80x40 box becomes 20. The feather is
    // at least 1 because the shader divides by it.
    edges[i] = {std::min({hole.radius, half.x, half.y}), std::max(hole.feather, 1.0F)};
  }
  // Takes the fragment's position back to the pixels that holes are given in: at a scale of 2,
  // target pixel 200 is 100.
  glUniform2f(program.Uniform("toScreen"), 1 / pixelScale.x, 1 / pixelScale.y);
  glUniform1i(program.Uniform("holeCount"), style.holeCount);
  glUniform4fv(program.Uniform("holeBoxes"), style.holeCount, glm::value_ptr(boxes[0]));
  glUniform2fv(program.Uniform("holeEdges"), style.holeCount, glm::value_ptr(edges[0]));
}

const ShaderProgram& QuadPainter::ProgramFor(const QuadStyle& style) {
  const bool textured = style.texture != nullptr;
  const bool holes = style.holeCount > 0;
  std::optional<ShaderProgram>& program = programs[(textured ? 1 : 0) + (holes ? 2 : 0)];
  if (!program) {
    const std::initializer_list<ShaderProgram::Feature> features{{"TEXTURED", textured}, {"HOLES", holes}};
    program.emplace(kVertexShader, kFragmentShader, features);
  }
  return *program;
}

}  // namespace shelfwise
