/*
 * Turns batches of a mesh list into instanced draw calls. The list's instances go into one stream
 * buffer, then each batch picks a shader variant, texture, blending and winding, binds the
 * driver's copy of its mesh and points the instance inputs at its own slice. Mesh copies are made
 * on first draw and keyed by address, so DropExpired must run before a new mesh can reuse a dead
 * one's address.
 */
#include "host/gl/mesh_painter.h"

#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "engine/graphics/mesh.h"
#include "host/gl/mesh_shaders.h"

namespace shelfwise {
namespace {

/// An instance is read as a row of four-float inputs from this location on.
constexpr GLuint kFirstInstanceInput = 5;
// Locations 5 to 7 hold the transform's rows, 8 the colour, 9 specular with the vertex colour
// weight, and 10 the uv rectangle, matching the vertex shader.
constexpr GLuint kInstanceInputs = 6;
static_assert(sizeof(MeshInstance) == kInstanceInputs * sizeof(Vec4));

}  // namespace

void MeshPainter::Draw(const MeshList& list, std::span<const MeshList::Batch> batches, const Mat4& toClipSpace,
                       RenderStats& stats) {
  if (batches.empty()) return;
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
  // Uploads the whole list even for a short run of batches, because firstInstance counts from the
  // list's start.
  FillBuffer(GL_ARRAY_BUFFER, list.instances, GL_STREAM_DRAW);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);  // Transparent meshes too: one that fades keeps hiding its own inner parts.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const ShaderProgram* inUse = nullptr;
  for (const auto& [style, firstInstance, instanceCount] : batches) {
    const ShaderProgram& program = ProgramFor(style);
    // Uniforms belong to a program, so the matrix is sent again whenever the variant changes.
    // Neighbouring batches with the same variant skip this.
    if (std::exchange(inUse, &program) != &program) {
      program.Use();
      glUniformMatrix4fv(program.Uniform("toClipSpace"), 1, GL_FALSE, glm::value_ptr(toClipSpace));
    }
    if (style.texture != nullptr) textures.Bind(*style.texture);
    SetCapability(GL_BLEND, style.transparent);
    // Mirroring reverses the winding on screen, so the front face flips with it, or culling would
    // remove the visible side.
    glFrontFace(style.mirrored ? GL_CCW : GL_CW);
    Bind(*style.mesh);
    BindInstances(firstInstance);
    const auto indexCount = static_cast<int>(style.mesh->indices.size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * instanceCount;
  }
}

void MeshPainter::DropExpired() {
  std::erase_if(copies, [](const auto& entry) { return entry.second.original.expired(); });
}

void MeshPainter::Bind(const Mesh& mesh) {
  const auto [entry, isNew] = copies.try_emplace(&mesh);
  Copy& copy = entry->second;
  // The layout must be bound before the buffers below, since it records the index buffer and the
  // attributes. Later draws of the mesh need no more than this line.
  glBindVertexArray(copy.layout.Name());
  if (!isNew) return;

  copy.original = mesh.identity.Watch();
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices.Name());
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices, GL_STATIC_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, copy.vertices.Name());
  FillBuffer(GL_ARRAY_BUFFER, mesh.vertices, GL_STATIC_DRAW);
  BindAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  BindAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  BindAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  BindAttribute(3, 1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, gloss));
  BindAttribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
  for (GLuint input = 0; input < kInstanceInputs; ++input) glVertexAttribDivisor(kFirstInstanceInput + input, 1);
}

// Moves the inputs' start because OpenGL ES 3.0 draws have no base instance. With 96-byte
// instances, first = 3 and input 2 start at 3 * 96 + 2 * 16 = 320.
void MeshPainter::BindInstances(int first) const {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
  for (GLuint input = 0; input < kInstanceInputs; ++input) {
    BindAttribute(kFirstInstanceInput + input, 4, GL_FLOAT, sizeof(MeshInstance),
                  first * sizeof(MeshInstance) + input * sizeof(Vec4));
  }
}

const ShaderProgram& MeshPainter::ProgramFor(const MeshStyle& style) {
  const bool textured = style.texture != nullptr;
  // One slot for each combination, built on first use: textured and lit but not transparent is 1 +
  // 2 = 3.
  std::optional<ShaderProgram>& program =
      programs[(textured ? 1 : 0) + (style.lit ? 2 : 0) + (style.transparent ? 4 : 0)];
  if (!program) {
    const std::initializer_list<ShaderProgram::Feature> features{
        {"TEXTURED", textured}, {"LIT", style.lit}, {"TRANSPARENT", style.transparent}};
    program.emplace(kMeshVertexShader, kMeshFragmentShader, features);
  }
  return *program;
}

}  // namespace shelfwise
