/*
 * Builds a small binary glTF file in memory and checks what ImportModel makes of it. The scene's
 * JSON and its buffer are constants, and Glb packs them into the container with lengths worked out
 * from the text it is given. A test can therefore edit the JSON first and still hand over a
 * well-formed container.
 */
#include <gtest/gtest.h>

#include "engine/assets/model.h"

namespace engine {
namespace {

/// A triangle facing +z, on a node at x = 5 that is turned a quarter about y and slides to x = 1.
constexpr std::string_view kScene = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Fin", "mesh": 0, "translation": [5, 0, 0], "rotation": [0, 0.70710678, 0, 0.70710678]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
  "animations": [{"name": "Slide", "samplers": [{"input": 1, "output": 2}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
  "buffers": [{"byteLength": 44}], "bufferViews": [{"buffer": 0, "byteLength": 44}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 2},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2}]})";
// Eleven floats, 44 bytes, which the accessors share. The first nine are the corners (0,0,0),
// (1,0,0) and (0,1,0); the first six serve again as the slide's two key positions, and the two at
// byte 36 are its key times, 0 and 2. Changing a corner therefore changes the clip too.
constexpr float kNumbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 2};

// Copies the number as it lies in memory. The container's numbers are little-endian, so the host
// must be as well.
std::string Word(size_t value) {
  const auto word = static_cast<uint32_t>(value);
  return {reinterpret_cast<const char*>(&word), sizeof word};
}

std::string Glb(std::string scene) {
  // Chunks must fill whole groups of four bytes, and JSON may be padded with spaces: 5 bytes
  // become 8.
  scene.resize((scene.size() + 3) / 4 * 4, ' ');
  // The length 4 takes in the literal's closing zero, which is the fourth byte of the chunk's
  // type.
  const std::string chunks = Word(scene.size()) + "JSON" + scene + Word(sizeof kNumbers) +
                             std::string("BIN", 4) +
                             std::string(reinterpret_cast<const char*>(kNumbers), sizeof kNumbers);
  return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

TEST(ModelImport, MirrorsXInVerticesNodesAndClipsAndKeepsFacesOutwards) {
  const Model model = ImportModel("Fin", Glb(std::string(kScene)));
  const ModelNode& fin = model.nodes.at(0);
  const Mesh& mesh = *fin.surfaces.at(0).mesh;
  const auto corner = [&](int i) { return mesh.vertices[mesh.indices[i]].position; };

  EXPECT_EQ(mesh.vertices[1].position, Vec3(-1, 0, 0));
  // Mirroring alone would turn the face to -z, so the importer must also reverse the order of the
  // corners.
  EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  // In the file that vertex ends up at (5, 0, -1).
  EXPECT_LT(glm::distance(fin.rest_matrix * Vec4(mesh.vertices[1].position, 1), Vec4(-5, 0, -1, 1)), 1e-5);
  const Clip& slide = *model.FindClip("Slide");
  EXPECT_EQ(slide.length, 2);
  // Halfway between the keys at 0 s and 2 s, x is halfway from 0 to the mirrored -1.
  EXPECT_EQ(slide.nodes.at(0).Sample(1, fin.rest).position, Vec3(-0.5f, 0, 0));
}

TEST(ModelImport, RefusesBrokenFiles) {
  // In turn: more corners than the buffer holds, a mesh index past the single mesh, a node that is
  // its own child, and text that is no longer JSON.
  const std::pair<std::string_view, std::string_view> faults[] = {{R"("count": 3)", R"("count": 9)"},
                                                                  {R"("mesh": 0)", R"("mesh": 4)"},
                                                                  {R"("mesh": 0)", R"("children": [0])"},
                                                                  {"{", "["}};
  for (const auto& [sound, broken] : faults) {
    std::string scene(kScene);
    scene.replace(scene.find(sound), sound.size(), broken);
    EXPECT_THROW(ImportModel("Fin", Glb(scene)), std::runtime_error) << broken;
  }
}

}  // namespace
}  // namespace engine
