/// What one camera sees in one frame, gathered from the scene without touching GL.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;
class World;

/// A texture that the renderer paints once, a material to each cell.
struct Atlas {
  struct Cell {
    Material material;
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
  };
  glm::ivec2 size{0};
  std::vector<Cell> cells;
};

struct MeshDraw {
  std::shared_ptr<const Mesh> mesh;
  const Material* material = nullptr;
  Mat4 world{1};
  /// For a skinned mesh these take the place of `world`.
  std::span<const Mat4> joints;
  Aabb bounds;
  /// Takes the place of the material's main texture.
  std::shared_ptr<const Atlas> atlas;
  /// The run of the mesh's indices that is drawn, for a mesh that holds several levels of detail; none for
  /// all of them.
  std::optional<IndexRange> indices;

  IndexRange Indices() const {
    return indices.value_or(IndexRange{0, static_cast<uint32_t>(mesh->indices.size())});
  }
};

/// One instance of the sprite shader.
struct SpriteQuad {
  /// Bottom left, bottom right, top left, top right.
  std::array<Vec3, 4> corners;
  Vec4 tiling_offset{1, 1, 0, 0};
  Color bottom_color;
  Color top_color;
};

struct SpriteDraw {
  SpriteQuad quad;
  /// Owned by a component or by the engine for at least this frame.
  const ImagePtr* image = nullptr;
  BlendMode blend = BlendMode::Transparent;
  /// Lies on the floor, and so is under everything else that is see-through.
  bool decal = false;
  int order = 0;
};

class DrawList {
 public:
  /// Whether the world is drawn at high quality: limbs' own shadows and the edges of the main picture
  /// smoothed.
  static bool HighQuality(const World& world);

  /// Starts over with everything that is switched on in the camera's subject, for a picture of that many
  /// pixels.
  void Gather(const Camera& camera, glm::ivec2 pixels);
  void GatherChildren(const Node& parent, const Mat4& parent_world);

  /// False only for what is wholly outside the picture.
  bool Sees(const Aabb& bounds) const;
  bool Sees(Vec3 center, float radius) const;
  /// How many pixels of the picture a metre spans, across the line of sight, where the box comes nearest to
  /// the camera; infinite for a box that reaches the camera.
  float PixelsPerMetre(const Aabb& bounds) const;
  /// Adds a rectangle by its centre and its half sides, if it is seen.
  void AddSprite(const Material& material, Color color, Vec3 center, Vec3 right, Vec3 up, bool decal,
                 int order = 0);

  Mat4 view{1};
  Mat4 view_projection{1};
  Mat4 camera_placement{1};
  bool high_quality = true;
  /// Whether the picture has samples of its own, which show how a figure's outline crosses each pixel.
  bool multisampled = true;
  /// Whether the picture may be handed to a software renderer in flushed batches while it is drawn. It may
  /// hold each flushed batch of triangles until it needs that batch's place again: with four samples a pixel,
  /// that took the most memory held over a run of matches past 350 MiB, so a multisampled high-quality
  /// picture is not flushed. The match's own picture has one sample at either quality.
  bool FlushesAsItGoes() const { return !(high_quality && multisampled); }
  /// The picture's height over twice the tangent of half the vertical field of view.
  float focal_pixels = 0;
  /// Not yet culled, because the parts of a figure are merged first.
  std::vector<MeshDraw> meshes;
  std::vector<SpriteDraw> sprites;

 private:
  std::array<Vec4, 5> planes_{};
};

/// A component that shows in the 3D picture.
class Drawable : public Component {
 public:
  Drawable() { draws_ = true; }
  /// Parents are asked before their children. `world` is the node's matrix in the camera's subject.
  virtual void Collect(DrawList& list, const Mat4& world) = 0;
  /// True when `Collect` gathers the node's children itself.
  virtual bool CollectsChildren() const { return false; }
};

}  // namespace engine
