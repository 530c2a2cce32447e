/*
 * Blends the playing layers into local poses and chains these up the parents into model-space
 * matrices. Matrix caches each result under a revision, so a node is worked out again only after
 * playback or the look target has changed. The look turn is applied inside Matrix, so the children
 * of the turned node follow it.
 */
#include "engine/animation/pose.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kNeckLimit = glm::radians(70.0f);

}  // namespace

Pose::Pose(const Model& model, const Playback& playback)
    : model_(model), playback_(playback), cache_(model.nodes.size()) {}

LocalPose Pose::Local(int node) const {
  const auto index = static_cast<size_t>(node);
  const LocalPose& rest = model_.nodes[index].rest;
  LocalPose pose = rest;
  for (const Playback::Layer& layer : playback_.layers()) {
    const NodeTracks* tracks = layer.state->tracks[index];
    const LocalPose sampled = tracks == nullptr ? rest : tracks->Sample(layer.time, rest);
    const bool lowest = &layer == playback_.layers().data();
    pose = lowest ? sampled : LocalPose::Blend(pose, sampled, glm::smoothstep(0.0f, 1.0f, layer.weight));
  }
  return pose;
}

const Mat4& Pose::Matrix(int node) {
  Cached& cached = cache_[static_cast<size_t>(node)];
  // Both counters only grow, so the sum changes with either. Playback starts at 1, so a fresh
  // entry with revision 0 never matches.
  const uint64_t revision = playback_.revision() + look_revision_;
  if (cached.revision == revision) return cached.matrix;
  const int parent = model_.nodes[static_cast<size_t>(node)].parent;
  cached = {Local(node).Matrix(), revision};
  if (parent >= 0) cached.matrix = Matrix(parent) * cached.matrix;
  if (node == look_node_ && look_weight_ > 0) cached.matrix = Looking(cached.matrix);
  return cached.matrix;
}

void Pose::LookAt(int node, float weight, Vec3 point) {
  look_node_ = node;
  look_weight_ = std::clamp(weight, 0.0f, 1.0f);
  look_point_ = point;
  ++look_revision_;
}

Mat4 Pose::Looking(const Mat4& matrix) const {
  const glm::mat3 rest(model_.nodes[static_cast<size_t>(look_node_)].rest_matrix);
  // Undoing the rest rotation first leaves just the turn made since rest, which is then applied to
  // +z.
  const Vec3 facing = glm::normalize(glm::mat3(matrix) * glm::inverse(rest) * Vec3(0, 0, 1));
  const Vec3 wanted = look_point_ - Vec3(matrix[3]);
  const Vec3 axis = glm::cross(facing, wanted);
  if (glm::length(axis) < glm::epsilon<float>()) return matrix;
  // The limit comes before the weight: a point 90 degrees aside at weight 0.5 turns the node by 35
  // degrees.
  const float angle = std::min(std::atan2(glm::length(axis), glm::dot(facing, wanted)), kNeckLimit);
  Mat4 turned(glm::mat3_cast(glm::angleAxis(angle * look_weight_, glm::normalize(axis))) * glm::mat3(matrix));
  turned[3] = matrix[3];
  return turned;
}

}  // namespace engine
