#include "engine/render/passes/mesh_pass.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "engine/assets/model.h"

namespace engine {
namespace {

/// Below this level an atlas's cells would run into each other.
constexpr int kAtlasLevels = 4;

/// With Mesa's software renderer, flushing every 3 to 8 draws took 1 to 2 ms off a frame at low quality, and
/// 0.6 to 0.9 ms off a high-quality match frame drawn with one sample and smoothed. At high quality its
/// threads are further behind this one (the fuller crowd, the limbs' shadows), and each flushed batch is
/// finished by all of them before any starts on the next: there every 10 draws took another 0.3 ms off, where
/// at low quality every 12 was 0.2 ms slower than every 5.
constexpr int kDrawsPerFlush = 5;
constexpr int kDrawsPerFlushAtHighQuality = 10;

void* Offset(size_t bytes) { return reinterpret_cast<void*>(bytes); }

void SetJoints(const SurfaceShader& shader, std::span<const Mat4> joints) {
  std::array<glm::mat3x4, kMaxJoints> rows;
  const size_t count = std::min(joints.size(), rows.size());
  for (size_t i = 0; i < count; ++i) rows[i] = glm::transpose(joints[i]);
  glUniformMatrix3x4fv(shader.joints, static_cast<GLsizei>(count), GL_FALSE, glm::value_ptr(rows[0]));
}

void SetWorld(const SurfaceShader& shader, const Mat4& world) {
  glUniformMatrix4fv(shader.world, 1, GL_FALSE, glm::value_ptr(world));
  glUniformMatrix3fv(shader.normal_to_world, 1, GL_TRUE, glm::value_ptr(glm::inverse(glm::mat3(world))));
}

}  // namespace

void MeshPass::PrepareAtlases(std::span<const MeshDraw> draws) {
  for (const MeshDraw& draw : draws) {
    if (draw.atlas) AtlasTexture(draw.atlas);
  }
}

void MeshPass::Draw(std::span<const MeshDraw> draws, const DrawList& list, DrawStatistics& statistics) {
  for (const MeshDraw& draw : draws) {
    DrawOne(draw, list.view_projection, list.view);
    ++statistics.draw_calls;
    statistics.triangles += static_cast<int>(draw.Indices().count / 3);
    // A software renderer draws nothing until it is flushed. Handed the picture every few draws, its threads
    // rasterise the first ones while this thread goes on setting up the rest.
    if (list.FlushesAsItGoes() &&
        ++unflushed_ >= (list.high_quality ? kDrawsPerFlushAtHighQuality : kDrawsPerFlush)) {
      glFlush();
      unflushed_ = 0;
    }
  }
}

void MeshPass::Age(double now) {
  meshes_.Age(now);
  atlases_.Age(now);
}

MeshPass::GpuMesh MeshPass::Upload(const Mesh& mesh) {
  GpuMesh made;
  glBindVertexArray(made.layout);
  glBindBuffer(GL_ARRAY_BUFFER, made.vertices);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * sizeof(Vertex), mesh.vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, made.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(mesh.indices) * sizeof(uint32_t), mesh.indices.data(),
               GL_STATIC_DRAW);
  constexpr GLsizei kStride = sizeof(Vertex);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(Vertex, normal)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(Vertex, uv0)));
  glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, Offset(offsetof(Vertex, color)));
  glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, kStride, Offset(offsetof(Vertex, joints)));
  glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, kStride, Offset(offsetof(Vertex, weights)));
  for (GLuint attribute = 0; attribute <= 5; ++attribute) glEnableVertexAttribArray(attribute);
  return made;
}

GLuint MeshPass::AtlasTexture(const std::shared_ptr<const Atlas>& atlas) {
  return atlases_.Get(atlas, [this](const Atlas& layout) { return Paint(layout); });
}

gl::Texture MeshPass::Paint(const Atlas& atlas) {
  // Painted into a renderbuffer and read back, so that the texture is never a target (`GpuState::Store`).
  const gl::Renderbuffer painted;
  glBindRenderbuffer(GL_RENDERBUFFER, painted);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, atlas.size.x, atlas.size.y);
  const gl::Framebuffer canvas;
  glBindFramebuffer(GL_FRAMEBUFFER, canvas);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, painted);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Upside down, because every texture is stored from its top row down.
  const Mat4 fill_cell = ComposeMatrix(Vec3(0), kNoRotation, {2, -2, 1});
  for (const Atlas::Cell& cell : atlas.cells) {
    glViewport(cell.corner.x, atlas.size.y - cell.corner.y - cell.size.y, cell.size.x, cell.size.y);
    DrawOne({.mesh = Mesh::Quad(), .material = &cell.material}, fill_cell, Mat4(1));
  }
  std::vector<std::uint8_t> pixels(static_cast<size_t>(atlas.size.x) * atlas.size.y * 4);
  glReadPixels(0, 0, atlas.size.x, atlas.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  gl::Texture texture;
  glBindTexture(GL_TEXTURE_2D, texture);
  GpuState::Store(std::move(pixels), atlas.size, kAtlasLevels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

ShaderVariant MeshPass::BindTextures(const MeshDraw& draw) {
  const Material& material = *draw.material;
  const ImagePtr& number = material.GetTexture("_Number");
  ShaderVariant variant{.skinned = !draw.joints.empty(),
                        .sheen = material.sheen && !material.unlit,
                        .unlit = material.unlit,
                        .textured = draw.atlas || material.main_texture,
                        .number = number != nullptr};
  if (draw.atlas) {
    glActiveTexture(GL_TEXTURE0 + SurfaceShader::kMainUnit);
    glBindTexture(GL_TEXTURE_2D, AtlasTexture(draw.atlas));
  } else if (material.main_texture) {
    gpu_.BindTexture(SurfaceShader::kMainUnit, material.main_texture, GL_REPEAT);
  }
  if (number) gpu_.BindTexture(SurfaceShader::kNumberUnit, number, GL_CLAMP_TO_EDGE);
  for (const ImagePtr& overlay : material.ShownOverlays()) {
    if (overlay) gpu_.BindTexture(SurfaceShader::kFirstOverlayUnit + variant.overlays++, overlay, GL_REPEAT);
  }
  return variant;
}

void MeshPass::DrawOne(const MeshDraw& draw, const Mat4& view_projection, const Mat4& view) {
  const Material& material = *draw.material;
  const SurfaceShader& shader = gpu_.Use(BindTextures(draw), material.blend);
  glUniformMatrix4fv(shader.view_projection, 1, GL_FALSE, glm::value_ptr(view_projection));
  glUniformMatrix3fv(shader.view, 1, GL_FALSE, glm::value_ptr(glm::mat3(view)));
  glUniform4f(shader.color, material.color.r, material.color.g, material.color.b, material.color.a);
  glUniform4f(shader.tiling_offset, material.tiling.x, material.tiling.y, material.offset.x,
              material.offset.y);
  draw.joints.empty() ? SetWorld(shader, draw.world) : SetJoints(shader, draw.joints);
  material.double_sided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  glFrontFace(glm::determinant(glm::mat3(draw.world)) < 0 ? GL_CCW : GL_CW);
  glBindVertexArray(meshes_.Get(draw.mesh, Upload).layout);
  const IndexRange indices = draw.Indices();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.count), GL_UNSIGNED_INT,
                 Offset(indices.first * sizeof(uint32_t)));
}

}  // namespace engine
