/// OpenGL ES 3.0 and owners for its objects. Only the renderers' own sources include this.
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Assets;
}

namespace engine::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
 public:
  Object() { Generate(1, &name_); }
  Object(Object&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }
  ~Object() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Texture = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Sampler = Object<glGenSamplers, glDeleteSamplers>;

/// Whether the context offers the named extension.
bool HasExtension(std::string_view name);

class Program {
 public:
  /// Builds shaders/<name>.vert and .frag, each after the version line and `defines`; throws on failure.
  Program(const Assets& assets, std::string_view name, std::string_view defines = "")
      : Program(assets, name, name, defines) {}
  Program(const Assets& assets, std::string_view name, std::string_view fragment_name,
          std::string_view defines);
  Program(Program&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  ~Program() { glDeleteProgram(name_); }

  operator GLuint() const { return name_; }
  void Use() const { glUseProgram(name_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(name_, name); }

 private:
  GLuint name_;
};

}  // namespace engine::gl
