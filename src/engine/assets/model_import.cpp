/*
 * Turns a binary glTF file into a Model, mirroring x throughout to change handedness. ImportModel
 * parses the bytes, and an Importer then makes three passes over the result: the node tree, the
 * surfaces with their skins, and the clips. The later passes depend on placed_, which the first
 * one fills with the new index of each node it reaches. Read is the common way from the file's
 * buffers to numbers. Problems are thrown as exceptions from any depth, and ImportModel rethrows
 * them with the model's key.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <map>
#include <numeric>
#include <stdexcept>

#include "engine/assets/image.h"
#include "engine/assets/model.h"

namespace engine {
namespace {

// glTF is right-handed and the game left-handed: these factors mirror x.
constexpr Vec4 kMirrorVector(-1, 1, 1, 1);
// In the order x, y, z, w. A mirror in x reverses turns about y and z but keeps those about x: a
// quarter turn about y, (0, 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
constexpr Vec4 kMirrorRotation(1, -1, -1, 1);
constexpr float kGamma = 2.2f;
// A vertex weighted 0.7 and 0.3 counts for its first joint, one split 0.5 and 0.5 for both, and
// one at 0.4, 0.3 and 0.3 for none.
constexpr float kMainWeight = 0.5f;

// Mirrors on both sides, which negates the first row and the first column, so their shared element
// keeps its sign. That way the product of two mirrored matrices is the mirrored product, and
// parent chains still work.
Mat4 Mirrored(const Mat4& m) {
  return {-m[0] * kMirrorVector, m[1] * kMirrorVector, m[2] * kMirrorVector, m[3] * kMirrorVector};
}

/// glTF colours are linear; the renderer works on colours as they are displayed.
Vec4 Displayed(Vec4 linear) {
  // Clamped first, because a power of a negative number is undefined. A linear 0.5 becomes about
  // 0.73. Alpha is coverage rather than colour and stays as it is.
  return {glm::pow(glm::clamp(Vec3(linear), 0.0f, 1.0f), Vec3(1 / kGamma)), linear.a};
}

template <typename T>
float ReadAs(const unsigned char* bytes, bool normalised) {
  T value;
  // Copied rather than cast, since the bytes need not be aligned for T. A normalised unsigned byte
  // of 51 gives 51 / 255 = 0.2.
  std::memcpy(&value, bytes, sizeof value);
  return static_cast<float>(value) / (normalised ? static_cast<float>(std::numeric_limits<T>::max()) : 1);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>(bytes, false);
    default: throw std::runtime_error("unknown number format");
  }
}

// tinygltf writes -1 for an absent reference. The cast turns that into a huge index, so at()
// throws for it just as for one past the end.
template <typename T>
const T& At(const std::vector<T>& list, int index) {
  return list.at(static_cast<size_t>(index));
}

/// Pictures stay encoded until they are first drawn.
bool KeepEncoded(tinygltf::Image* image, int /*index*/, std::string* /*error*/, std::string* /*warning*/,
                 int /*width*/, int /*height*/, const unsigned char* bytes, int size, void* /*user*/) {
  // The bytes are not looked at here: Picture hands them on to Image::FromEncoded, which gives
  // null for those it cannot use.
  image->image.assign(bytes, bytes + size);
  return true;
}

LocalPose RestPose(const tinygltf::Node& node) {
  if (!node.matrix.empty()) {
    // A node has either a matrix or separate parts. The matrix is mirrored before it is split, so
    // the parts come out in the game's frame.
    return LocalPose::FromMatrix(Mirrored(Mat4(glm::make_mat4(node.matrix.data()))));
  }
  LocalPose pose;
  if (const auto& t = node.translation; !t.empty()) pose.position = glm::dvec3(-t.at(0), t.at(1), t.at(2));
  // glTF stores x, y, z, w and the constructor takes w first. The signs are those of
  // kMirrorRotation.
  if (const auto& r = node.rotation; !r.empty())
    pose.rotation = glm::dquat(r.at(3), r.at(0), -r.at(1), -r.at(2));
  // Mirroring both sides of a scale along the axes cancels out, so no sign changes.
  if (const auto& s = node.scale; !s.empty()) pose.scale = glm::dvec3(s.at(0), s.at(1), s.at(2));
  return pose;
}

BlendMode BlendOf(const tinygltf::Material& material) {
  // The suffix goes before alphaMode, as glTF has no additive mode of its own.
  if (material.name.ends_with("_Additive")) return BlendMode::Additive;
  if (material.alphaMode == "MASK") return BlendMode::Cutout;
  return material.alphaMode == "BLEND" ? BlendMode::Transparent : BlendMode::Opaque;
}

// Works once: Import can be called only on a temporary or moved object, and it moves the model
// out. The file is held by reference and must outlive it.
class Importer {
 public:
  explicit Importer(const tinygltf::Model& file) : file_(file), placed_(file.nodes.size(), -1) {}

  Model Import() && {
    // A file that names no default scene has -1 here and gets its first scene.
    for (const int root : At(file_.scenes, std::max(file_.defaultScene, 0)).nodes) AddNode(root, -1);
    // Waits until the tree is complete: a skin may name nodes from anywhere in it, and the list of
    // nodes no longer grows, so the reference from NodeAt holds. Nodes outside the scene have no
    // place and are skipped.
    for (size_t i = 0; i < file_.nodes.size(); ++i) {
      if (placed_[i] >= 0 && file_.nodes[i].mesh >= 0) AddSurfaces(file_.nodes[i], NodeAt(placed_[i]));
    }
    for (const tinygltf::Animation& animation : file_.animations) model_.clips.push_back(ReadClip(animation));
    return std::move(model_);
  }

 private:
  ModelNode& NodeAt(int index) { return model_.nodes.at(static_cast<size_t>(index)); }

  /// Elements of up to four numbers, missing ones filled from (0, 0, 0, 1); a matrix gives four elements.
  std::vector<Vec4> Read(int index) const {
    const tinygltf::Accessor& accessor = At(file_.accessors, index);
    const tinygltf::BufferView& view = At(file_.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& bytes = At(file_.buffers, view.buffer).data;
    // ByteStride gives -1 for a layout it cannot work out, which the cast below would turn into an
    // enormous step.
    if (accessor.ByteStride(view) <= 0) throw std::runtime_error("bad accessor");
    const auto stride = static_cast<size_t>(accessor.ByteStride(view));
    const auto width =
        static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type)));
    const auto size =
        static_cast<size_t>(tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType)));
    std::vector<Vec4> values;
    // The stride may be larger than the element when several attributes are interleaved in one
    // view, so it moves the position independently of width * size.
    for (size_t i = 0, at = view.byteOffset + accessor.byteOffset; i < accessor.count; ++i, at += stride) {
      if (at + width * size > bytes.size()) throw std::runtime_error("accessor beyond its buffer");
      for (size_t c = 0; c < width; ++c) {
        // A fresh vector starts at each fourth component: a position gets w = 1, a colour without
        // alpha becomes opaque, a single number lands in x, and the 16 numbers of a matrix make
        // four columns.
        if (c % 4 == 0) values.emplace_back(0, 0, 0, 1);
        values.back()[static_cast<int>(c % 4)] = ReadComponent(&bytes[at + c * size], accessor);
      }
    }
    return values;
  }

  void AddNode(int source, int parent) {
    const tinygltf::Node& node = At(file_.nodes, source);
    // This also ends the recursion for a file whose nodes form a cycle.
    if (At(placed_, source) >= 0) throw std::runtime_error("a node has two parents");
    // Recorded before the children are visited. Parents are placed first, so a parent's index is
    // lower than its children's and its rest_matrix is ready when they need it.
    const int index = placed_[static_cast<size_t>(source)] = static_cast<int>(model_.nodes.size());
    ModelNode added{.name = node.name, .parent = parent, .rest = RestPose(node)};
    added.rest_matrix = (parent < 0 ? Mat4(1) : NodeAt(parent).rest_matrix) * added.rest.Matrix();
    model_.nodes.push_back(std::move(added));
    // Passes the index and not a reference, since adding children may move the list of nodes.
    for (const int child : node.children) AddNode(child, index);
  }

  /// All skins share one list of joints, so that the parts of a figure share one palette.
  size_t FirstJointOf(int skin_index) {
    // Remembers where the skin's joints begin, so meshes with the same skin do not add them twice.
    // If a first skin has 20 joints, the second starts at 20.
    const auto [entry, added] = first_joints_.try_emplace(skin_index, model_.joints.size());
    if (!added) return entry->second;
    const tinygltf::Skin& skin = At(file_.skins, skin_index);
    // Each matrix arrives as four columns, so joint i owns those from 4 * i on. A skin without
    // these matrices is refused by Read.
    const std::vector<Vec4> columns = Read(skin.inverseBindMatrices);
    for (size_t i = 0; i < skin.joints.size(); ++i) {
      const Mat4 inverse(columns.at(4 * i), columns.at(4 * i + 1), columns.at(4 * i + 2),
                         columns.at(4 * i + 3));
      model_.joints.push_back({.node = At(placed_, skin.joints[i]), .inverse_bind = Mirrored(inverse)});
      // A joint outside the scene has the place -1, for which NodeAt throws.
      NodeAt(model_.joints.back().node).bone = true;
    }
    // Counts the joints of all skins so far. Bind runs after this check, so its joint numbers fit
    // into a byte.
    if (model_.joints.size() > kMaxJoints) throw std::runtime_error("too many joints");
    return entry->second;
  }

  void AddSurfaces(const tinygltf::Node& source, ModelNode& node) {
    node.skinned = source.skin >= 0;
    for (const tinygltf::Primitive& primitive : At(file_.meshes, source.mesh).primitives) {
      Mesh mesh = ReadMesh(primitive);
      // The skin's joints must be in the model before Bind can look them up, and the vertices must
      // be changed before the mesh becomes const.
      if (node.skinned) Bind(mesh, FirstJointOf(source.skin));
      Material material =
          primitive.material < 0 ? Material() : ReadMaterial(At(file_.materials, primitive.material));
      material.sheen = node.skinned;
      node.surfaces.push_back({std::make_shared<const Mesh>(std::move(mesh)), std::move(material)});
    }
  }

  void Bind(Mesh& mesh, size_t first_joint) {
    for (Vertex& vertex : mesh.vertices) {
      // The file counts joints within the skin, the model across skins: joint 3 of a skin that
      // starts at 20 becomes 23.
      vertex.joints += static_cast<uint8_t>(first_joint);
      for (int i = 0; i < 4; ++i) {
        Joint& joint = model_.joints.at(vertex.joints[i]);
        // Position and inverse bind matrix are both mirrored by now, so the box is in the joint's
        // space in the game's frame.
        if (vertex.weights[i] >= kMainWeight) joint.flesh.Add(joint.inverse_bind * Vec4(vertex.position, 1));
      }
    }
  }

  Mesh ReadMesh(const tinygltf::Primitive& primitive) const {
    Mesh mesh;
    // The positions set the number of vertices, and a primitive without them throws here.
    mesh.vertices.resize(At(file_.accessors, primitive.attributes.at("POSITION")).count);
    const auto fill = [&](const char* attribute, auto store) {
      // An absent attribute leaves the defaults of Vertex. One with fewer values than there are
      // positions throws in at().
      if (!primitive.attributes.contains(attribute)) return;
      const std::vector<Vec4> values = Read(primitive.attributes.at(attribute));
      for (size_t i = 0; i < mesh.vertices.size(); ++i) store(mesh.vertices[i], values.at(i));
    };
    fill("POSITION", [](Vertex& vertex, Vec4 v) { vertex.position = v * kMirrorVector; });
    fill("NORMAL", [](Vertex& vertex, Vec4 v) { vertex.normal = v * kMirrorVector; });
    // glTF counts v from the top of the picture, so 0.25 becomes 0.75.
    fill("TEXCOORD_0", [](Vertex& vertex, Vec4 v) { vertex.uv0 = {v.x, 1 - v.y}; });
    fill("TEXCOORD_1", [](Vertex& vertex, Vec4 v) { vertex.uv1 = {v.x, 1 - v.y}; });
    // From 0..1 to 0..255, after the change to displayed colour: a linear 0.5 is stored as 186.
    fill("COLOR_0", [](Vertex& vertex, Vec4 v) { vertex.color = glm::round(Displayed(v) * 255.0f); });
    fill("JOINTS_0", [](Vertex& vertex, Vec4 v) { vertex.joints = v; });
    fill("WEIGHTS_0", [](Vertex& vertex, Vec4 v) { vertex.weights = v; });
    mesh.indices = ReadIndices(primitive, mesh.vertices.size());
    mesh.MeasureBounds();
    return mesh;
  }

  /// glTF's front faces are counter-clockwise, the game's clockwise.
  std::vector<uint32_t> ReadIndices(const tinygltf::Primitive& primitive, size_t vertices) const {
    // Without an index list the vertices are used in order, 0, 1, 2 and so on. With one, this
    // starts empty and is filled below.
    std::vector<uint32_t> indices(primitive.indices < 0 ? vertices : 0);
    std::iota(indices.begin(), indices.end(), 0U);
    if (primitive.indices >= 0) {
      for (const Vec4& index : Read(primitive.indices)) indices.push_back(static_cast<uint32_t>(index.x));
    }
    if (std::any_of(indices.begin(), indices.end(), [&](uint32_t index) { return index >= vertices; })) {
      throw std::runtime_error("a face names a missing vertex");
    }
    // Triangle 0 1 2 becomes 0 2 1, which reverses its winding and keeps its first corner.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  Material ReadMaterial(const tinygltf::Material& source) {
    const tinygltf::PbrMetallicRoughness& base = source.pbrMetallicRoughness;
    Material material;
    // Only the factor is converted. glTF keeps the base colour picture in sRGB, which is already
    // how it is displayed.
    const Vec4 color = Displayed(glm::make_vec4(base.baseColorFactor.data()));
    material.color = {color.r, color.g, color.b, color.a};
    material.blend = BlendOf(source);
    material.unlit = source.extensions.contains("KHR_materials_unlit");
    material.double_sided = source.doubleSided;
    if (base.baseColorTexture.index >= 0) {
      material.main_texture = Picture(At(file_.textures, base.baseColorTexture.index).source);
    }
    return material;
  }

  ImagePtr Picture(int index) {
    // Materials that use the same picture share one Image, and with it one id and one set of
    // pixels.
    ImagePtr& picture = pictures_[index];
    const std::vector<unsigned char>& bytes = At(file_.images, index).image;
    if (!picture) picture = Image::FromEncoded(std::string(bytes.begin(), bytes.end()));
    return picture;
  }

  Track ReadTrack(const tinygltf::AnimationSampler& sampler, Vec4 mirror) const {
    Track track{.values = Read(sampler.output), .stepped = sampler.interpolation == "STEP"};
    for (const Vec4& time : Read(sampler.input)) track.times.push_back(time.x);
    // Cubic keys store three values for each time, so 10 times come with 30 values and are refused
    // here. The check for emptiness matters as well, because ReadClip and DropRepeatedKeys read
    // the last time and the first value.
    if (track.times.empty() || track.times.size() != track.values.size()) {
      throw std::runtime_error("only linear and stepped keys can be played");
    }
    for (Vec4& value : track.values) value *= mirror;
    return track;
  }

  /// Exporters key every property on every frame; most never change.
  static void DropRepeatedKeys(Track& track) {
    constexpr float kSame = 1e-5f;
    // Compared with the first value, not with the neighbour, so a slow drift made of tiny steps is
    // still noticed.
    const auto differs = [&](const Vec4& value) { return glm::distance(value, track.values[0]) > kSame; };
    if (std::any_of(track.values.begin(), track.values.end(), differs)) return;
    // One key is enough, since KeysAround holds a single value at any time.
    track = {.times = {0}, .values = {track.values[0]}};
  }

  Clip ReadClip(const tinygltf::Animation& animation) const {
    Clip clip{.name = animation.name};
    // The channels of one node are gathered into one NodeTracks, whatever their order in the file.
    std::map<int, NodeTracks> by_node;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
      const bool moves = channel.target_path == "translation";
      const bool turns = channel.target_path == "rotation";
      // Skips other targets, such as the weights of morph shapes.
      if (!moves && !turns && channel.target_path != "scale") continue;
      NodeTracks& node = by_node[channel.target_node];
      node.node = At(file_.nodes, channel.target_node).name;
      Track& track = moves ? node.position : turns ? node.rotation : node.scale;
      track = ReadTrack(At(animation.samplers, channel.sampler), moves   ? kMirrorVector
                                                                 : turns ? kMirrorRotation
                                                                         : Vec4(1));
      // Measured before the repeated keys are dropped. A still track with keys up to 2 seconds
      // shrinks to one key at 0, but must still make the clip 2 seconds long.
      clip.length = std::max(clip.length, track.times.back());
      DropRepeatedKeys(track);
    }
    for (auto& [index, tracks] : by_node) clip.nodes.push_back(std::move(tracks));
    return clip;
  }

  const tinygltf::Model& file_;
  Model model_;
  std::vector<int> placed_;  ///< For each node of the file, its place in the model.
  std::map<int, size_t> first_joints_;
  std::map<int, ImagePtr> pictures_;
};

}  // namespace

Model ImportModel(std::string key, std::string_view glb) {
  tinygltf::TinyGLTF loader;
  // Must be set before loading, or the loader's own image handling would be used.
  loader.SetImageLoader(KeepEncoded, nullptr);
  tinygltf::Model file;
  std::string error;
  std::string warning;
  try {
    const auto* bytes = reinterpret_cast<const unsigned char*>(glb.data());
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning, bytes, static_cast<unsigned>(glb.size()))) {
      // Thrown inside the try block, so that a parse error gets the same message with the key as a
      // fault found by the Importer.
      throw std::runtime_error(error);
    }
    Model model = Importer(file).Import();
    // Moved only after the import has succeeded, because the handler below still needs the key for
    // its message.
    model.key = std::move(key);
    return model;
  } catch (const std::exception& fault) {
    throw std::runtime_error("The model " + key + " cannot be read: " + fault.what());
  }
}

}  // namespace engine
