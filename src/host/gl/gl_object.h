/// Owners of GL names. The context must be current when one is made and when it ends.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>

namespace shelfwise {

template <auto Generate, auto Delete>
class GlObject {
 public:
  GlObject() { Generate(1, &name); }
  ~GlObject() { Delete(1, &name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  GLuint Name() const { return name; }

 private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A place in the bound buffer, in the shape that GL asks for.
inline const void* BufferOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

/// Reads a shader input from the bound array buffer: floats as they are, bytes as fractions of 255.
inline void BindAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), BufferOffset(offset));
}

/// Replaces the contents of the buffer bound to `target` by a vector's elements.
template <typename Vector>
void FillBuffer(GLenum target, const Vector& elements, GLenum usage) {
  glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(elements[0])), elements.data(), usage);
}

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace shelfwise
