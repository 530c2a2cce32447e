/*
 * Compiles and links shader programs from asset text and looks up context extensions. The Program
 * constructor hands each stage to AttachShader, which throws with the driver's log if compiling
 * fails, and links only once both are attached. All of it needs a current GL context.
 */
#include "engine/render/gl/gl.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/assets/assets.h"

namespace engine::gl {
namespace {

constexpr GLsizei kLogLength = 1024;

void AttachShader(GLuint program, GLenum stage, const std::string& file, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char log[kLogLength] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, kLogLength, nullptr, log);
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion, so it lives on until the program is deleted and
  // needs no owner here.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("Cannot compile {}: {}", file, log));
}

}  // namespace

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i))))
      return true;
  }
  return false;
}

Program::Program(const Assets& assets, std::string_view name, std::string_view fragment_name,
                 std::string_view defines)
    : name_(glCreateProgram()) {
  for (const auto& [stage, suffix] : {std::pair{GL_VERTEX_SHADER, "vert"}, {GL_FRAGMENT_SHADER, "frag"}}) {
    const std::string file =
        fmt::format("shaders/{}.{}", stage == GL_VERTEX_SHADER ? name : fragment_name, suffix);
    // GLSL accepts the version only ahead of everything else, so it is put before the defines, and
    // the shader files must not bring their own.
    AttachShader(name_, stage, file, fmt::format("#version 300 es\n{}\n{}", defines, assets.ReadText(file)));
  }
  glLinkProgram(name_);
  GLint linked = 0;
  char log[kLogLength] = "";
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(name_, kLogLength, nullptr, log);
  if (!linked) throw std::runtime_error(fmt::format("Cannot link the {} shaders: {}", name, log));
}

}  // namespace engine::gl
