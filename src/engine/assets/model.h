/// An imported 3D model in the game's left-handed frame: its node tree, meshes, skins and clips.
#pragma once

#include <cstdint>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Assets;
class Node;

inline constexpr size_t kMaxJoints = 64;

/// Where a node stands relative to its parent.
struct LocalPose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};

  Mat4 Matrix() const { return ComposeMatrix(position, rotation, scale); }
  void ApplyTo(Node& node) const;
  static LocalPose FromMatrix(const Mat4& matrix);
  static LocalPose Blend(const LocalPose& from, const LocalPose& to, float weight);
};

struct Surface {
  std::shared_ptr<const Mesh> mesh;
  Material material;
};

struct ModelNode {
  std::string name;
  int parent = -1;  ///< Always an earlier node.
  LocalPose rest;
  Mat4 rest_matrix{1};  ///< In model space.
  std::vector<Surface> surfaces;
  bool skinned = false;
  bool bone = false;  ///< Deforms a skinned mesh, whose vertices name it by its place in `Model::joints`.
};

struct Joint {
  int node = -1;
  Mat4 inverse_bind{1};
  Aabb flesh;  ///< The vertices that mostly follow this joint, in its own space.
};

/// The keys of one property of one node; positions and scales use x, y and z.
struct Track {
  std::vector<float> times;
  std::vector<Vec4> values;
  bool stepped = false;
};

struct NodeTracks {
  std::string node;
  Track position;
  Track rotation;
  Track scale;

  /// Properties without keys keep their value of `rest`.
  LocalPose Sample(float seconds, const LocalPose& rest) const;
};

struct Clip {
  std::string name;
  float length = 0;
  std::vector<NodeTracks> nodes;
};

struct Model {
  std::string key;
  std::vector<ModelNode> nodes;
  std::vector<Joint> joints;
  std::vector<Clip> clips;

  /// -1 when there is none. A bone wins over a mesh of the same name.
  int FindNode(std::string_view name) const;
  const Clip* FindClip(std::string_view name) const;
};

/// Reads a binary glTF file, negating x. Throws std::runtime_error for a file that is not a sound model.
Model ImportModel(std::string key, std::string_view glb);

/// Imported once. Null for an unknown key, and for a broken file, which is logged.
std::shared_ptr<const Model> FindModel(Assets& assets, std::string_view key);

}  // namespace engine
