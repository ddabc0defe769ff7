/// A linked pair of shaders, built from shared source with some features switched on.
#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <string_view>

namespace shelfwise {

class ShaderProgram {
 public:
  /// Becomes a macro that is 1 or 0.
  struct Feature {
    std::string_view name;
    bool on = false;
  };

  /// The sources have no version line. Throws `std::runtime_error` with the driver's complaint.
  ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource,
                std::initializer_list<Feature> features);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const { glUseProgram(program); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

 private:
  GLuint program = glCreateProgram();
};

}  // namespace shelfwise
