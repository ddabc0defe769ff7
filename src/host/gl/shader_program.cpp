/*
 * Compiles both stages behind a common preamble, links them and throws if that fails. Compile
 * status isn't checked by itself: a stage that failed to compile makes the link fail, and the
 * remarks gathered from both stages then go into the message.
 */
#include "host/gl/shader_program.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>
#include <string>

namespace shelfwise {
namespace {

using InfoLog = std::array<char, 1024>;

/// Answers the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on until the program ends.
  return log.data();
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view vertexSource, std::string_view fragmentSource,
                             std::initializer_list<Feature> features) {
  // The version must be the very first line, so it is added here ahead of the features.
  std::string preamble = "#version 300 es\nprecision highp float;\n";
  // Formats the flag as a number, giving "#define LIT 1", so the sources can test it with #if.
  for (const Feature& feature : features) preamble += fmt::format("#define {} {:d}\n", feature.name, feature.on);
  std::string remarks = Attach(program, GL_VERTEX_SHADER, preamble + std::string(vertexSource));
  remarks += Attach(program, GL_FRAGMENT_SHADER, preamble + std::string(fragmentSource));
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_FALSE) {
    InfoLog log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // A constructor that throws never reaches the destructor, so the program is freed here.
    glDeleteProgram(program);
    throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}{}", remarks, log.data()));
  }
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program); }

}  // namespace shelfwise
