/*
 * Samples animation tracks into local poses and looks up the parts of a model. NodeTracks::Sample
 * finds the keys around a time and mixes them, vectors linearly and rotations by the shorter way.
 * LocalPose::Blend uses the same rotation mix between two poses. FindModel ties the importer to
 * the asset cache, so that callers share one constant model.
 */
#include "engine/assets/model.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

struct KeySpan {
  Vec4 from;
  Vec4 to;
  float weight;
};

// Needs at least one key. With keys at 0, 1 and 2, the time 1.25 gives after = 2, before = 1 and a
// weight of 0.25. Before the first key and from the last one on, the nearest key is held.
KeySpan KeysAround(const Track& track, float seconds) {
  const auto after = static_cast<size_t>(std::upper_bound(track.times.begin(), track.times.end(), seconds) -
                                         track.times.begin());
  const size_t before = after == 0 ? 0 : after - 1;
  if (after == 0 || after == track.times.size() || track.stepped) {
    return {track.values[before], track.values[before], 0};
  }
  // Never divides by zero: upper_bound puts times[after] strictly above the sampled time, and
  // times[before] is not above it.
  const float weight = (seconds - track.times[before]) / (track.times[after] - track.times[before]);
  return {track.values[before], track.values[after], weight};
}

Vec3 SampleVector(const Track& track, float seconds) {
  const KeySpan keys = KeysAround(track, seconds);
  return glm::mix(keys.from, keys.to, keys.weight);
}

Quat ShortestBlend(const Quat& from, const Quat& to, float weight) {
  // A quaternion and its negative are the same rotation. Flipping the sign when the dot product is
  // negative avoids the long way round.
  return glm::normalize(from * (1 - weight) + to * (glm::dot(from, to) < 0 ? -weight : weight));
}

Quat SampleRotation(const Track& track, float seconds) {
  const auto [from, to, weight] = KeysAround(track, seconds);
  // Tracks store x, y, z, w, while the constructor takes w first.
  return ShortestBlend({from.w, from.x, from.y, from.z}, {to.w, to.x, to.y, to.z}, weight);
}

}  // namespace

void LocalPose::ApplyTo(Node& node) const {
  node.SetLocalPosition(position);
  node.SetLocalRotation(rotation);
  node.SetLocalScale(scale);
}

LocalPose LocalPose::FromMatrix(const Mat4& matrix) {
  glm::mat3 axes(matrix);
  Vec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
  // Lengths cannot show a mirroring, and a quaternion cannot hold one, so it is put into x. A
  // scale of (1, -2, 1) comes out as (-1, 2, 1) with a half turn about z, which is the same
  // matrix.
  if (glm::determinant(axes) < 0) scale.x = -scale.x;
  for (int axis = 0; axis < 3; ++axis) {
    // An axis scaled to zero has no direction to recover and is left alone.
    if (scale[axis] != 0) axes[axis] /= scale[axis];
  }
  return {Vec3(matrix[3]), glm::normalize(glm::quat_cast(axes)), scale};
}

LocalPose LocalPose::Blend(const LocalPose& from, const LocalPose& to, float weight) {
  return {glm::mix(from.position, to.position, weight), ShortestBlend(from.rotation, to.rotation, weight),
          glm::mix(from.scale, to.scale, weight)};
}

LocalPose NodeTracks::Sample(float seconds, const LocalPose& rest) const {
  return {position.times.empty() ? rest.position : SampleVector(position, seconds),
          rotation.times.empty() ? rest.rotation : SampleRotation(rotation, seconds),
          scale.times.empty() ? rest.scale : SampleVector(scale, seconds)};
}

int Model::FindNode(std::string_view name) const {
  int found = -1;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (nodes[i].name != name) continue;
    if (nodes[i].bone) return static_cast<int>(i);
    if (found < 0) found = static_cast<int>(i);
  }
  return found;
}

const Clip* Model::FindClip(std::string_view name) const {
  const auto clip = std::find_if(clips.begin(), clips.end(), [&](const Clip& c) { return c.name == name; });
  return clip == clips.end() ? nullptr : &*clip;
}

std::shared_ptr<const Model> FindModel(Assets& assets, std::string_view key) {
  const std::optional<std::string> path = assets.Locate(AssetKind::Model, key);
  if (!path) return nullptr;
  return assets.Cached<const Model>(key, [&] {
    std::shared_ptr<const Model> model;
    // After a failed import the model stays null, and this null is cached, so a broken file is not
    // read again.
    Protect([&] { model = std::make_shared<Model>(ImportModel(std::string(key), ReadFile(*path))); });
    return model;
  });
}

}  // namespace engine
