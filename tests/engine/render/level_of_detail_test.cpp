#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <numbers>
#include <set>
#include <span>
#include <thread>
#include <utility>

#include "engine/base/worker.h"
#include "engine/render/camera.h"
#include "engine/render/figure/mesh_merger.h"
#include "engine/render/figure/simplify.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

constexpr int kAround = 64;
constexpr int kAlong = 32;

/// A tube open at both ends that swells in the middle, like a limb; its texture's seam runs along it.
std::shared_ptr<const Mesh> Limb() {
  auto limb = std::make_shared<Mesh>();
  for (int ring = 0; ring <= kAlong; ++ring) {
    const float along = static_cast<float>(ring) / kAlong;
    const float radius = 0.05f + 0.04f * std::sin(along * std::numbers::pi_v<float>);
    for (int step = 0; step <= kAround; ++step) {
      // The seam's two columns meet exactly.
      const float around = 2 * std::numbers::pi_v<float> * static_cast<float>(step % kAround) / kAround;
      const Vec3 out(std::cos(around), 0, std::sin(around));
      limb->vertices.push_back({.position = out * radius + Vec3(0, along * 0.6f, 0),
                                .normal = out,
                                .uv0 = {static_cast<float>(step) / kAround, along},
                                .color = glm::u8vec4(step, ring, 255, 255),
                                .joints = glm::u8vec4(ring % 2, 1 - ring % 2, 0, 0),
                                .weights = {along, 1 - along, 0, 0}});
      if (ring == kAlong || step == kAround) continue;
      const auto low = static_cast<uint32_t>(ring * (kAround + 1) + step);
      const auto high = low + kAround + 1;
      limb->indices.insert(limb->indices.end(), {low, low + 1, high + 1, low, high + 1, high});
    }
  }
  limb->MeasureBounds();
  return limb;
}

size_t Triangles(const Mesh& mesh) { return mesh.indices.size() / 3; }
size_t Triangles(const SimplifiedMesh& mesh) { return mesh.indices.size() / 3; }

SimplifiedMesh Coarser(const Mesh& mesh, float most_error, std::span<const ImagePtr> pictures = {}) {
  return Simplify(mesh, std::array{most_error}, pictures).at(0);
}

TEST(Simplify, KeepsBothRimsWholeWithTheMeshsOwnVertices) {
  const auto limb = Limb();
  const SimplifiedMesh coarse = Coarser(*limb, 0.003f);
  EXPECT_LT(Triangles(coarse), Triangles(*limb) / 3);
  EXPECT_GT(coarse.error, 0);
  EXPECT_LE(coarse.error, 0.003f);
  ASSERT_TRUE(std::all_of(coarse.indices.begin(), coarse.indices.end(),
                          [&](uint32_t index) { return index < limb->vertices.size(); }));
  const std::set<uint32_t> used(coarse.indices.begin(), coarse.indices.end());
  EXPECT_EQ(std::count_if(used.begin(), used.end(),
                          [&](uint32_t index) {
                            const float along = limb->vertices[index].uv0.y;
                            return along == 0 || along == 1;
                          }),
            2 * (kAround + 1));
}

TEST(Simplify, TheLargerTheErrorAllowedTheFewerTheTriangles) {
  const auto limb = Limb();
  constexpr std::array kErrors{0.0f, 0.0005f, 0.002f, 0.008f};
  const std::vector<SimplifiedMesh> levels = Simplify(*limb, kErrors);
  ASSERT_EQ(levels.size(), kErrors.size());
  EXPECT_EQ(levels[0].indices, limb->indices);
  for (size_t level = 1; level < levels.size(); ++level) {
    EXPECT_LT(Triangles(levels[level]), Triangles(levels[level - 1])) << level;
    EXPECT_LE(levels[level].error, kErrors[level]);
  }
  EXPECT_EQ(Triangles(Coarser(Mesh(), 1)), 0);
}

constexpr float kBandFrom = 12.0f / kAlong;
constexpr float kBandTo = 20.0f / kAlong;

/// The limb made straight, so that only the texture holds its rings, and mapped so that a band across it
/// takes less of the texture than of the limb: the texture is stretched unevenly.
Mesh BandedLimb() {
  Mesh limb = *Limb();
  for (Vertex& vertex : limb.vertices) {
    vertex.position = vertex.normal * 0.07f + Vec3(0, vertex.position.y, 0);
    const float along = vertex.position.y / 0.6f;
    vertex.uv0.y = along < kBandFrom ? along * 0.45f / kBandFrom
                   : along < kBandTo ? 0.45f + (along - kBandFrom) / (kBandTo - kBandFrom) * 0.1f
                                     : 0.55f + (along - kBandTo) * 0.45f / (1 - kBandTo);
  }
  return limb;
}

/// The band, red on blue.
Image Band() {
  std::vector<std::uint8_t> rgba;
  for (int row = 0; row < 100; ++row) {
    const bool band = row >= 45 && row < 55;
    const std::uint8_t red = band ? 200 : 20;
    for (int column = 0; column < 4; ++column) rgba.insert(rgba.end(), {red, 40, 90, 255});
  }
  return {4, 100, std::move(rgba)};
}

TEST(Simplify, KeepsTheRingsThatABandOfTheTextureEndsOn) {
  const Mesh limb = BandedLimb();
  const std::array pictures{ImagePtr(std::make_shared<Image>(Band()))};
  const auto rings_kept = [&](const SimplifiedMesh& coarse) {
    std::set<float> heights;
    for (const uint32_t index : coarse.indices) heights.insert(limb.vertices.at(index).position.y);
    return heights;
  };
  EXPECT_LE(rings_kept(Coarser(limb, 0.004f)).size(), 3) << "without the picture, hardly more than the rims";
  const std::set<float> kept = rings_kept(Coarser(limb, 0.004f, pictures));
  EXPECT_TRUE(kept.contains(0.6f * kBandFrom));
  EXPECT_TRUE(kept.contains(0.6f * kBandTo));
}

class LevelOfDetail : public testing::Test {
 protected:
  LevelOfDetail() {
    figure_.Add<MeshMerger>().coarser_made_aside = false;
    figure_.AddChild("Arm").Add<MeshRenderer>(limb_);
    figure_.AddChild("Leg").Add<MeshRenderer>(limb_).node().SetLocalX(0.3f);
  }

  /// The triangles drawn of the figure when its box comes this near the camera, in a picture of this height.
  size_t Drawn(float nearest, int pixels_high) {
    Aabb box = limb_->bounds;
    box.Add({box.min + Vec3(0.3f, 0, 0), box.max + Vec3(0.3f, 0, 0)});
    figure_.SetLocalPosition({0, 0, nearest + glm::length(box.Extent()) * figure_.LocalScale().x});
    list_.Gather(camera_, {pixels_high * 16 / 9, pixels_high});
    return list_.meshes.empty() ? 0 : list_.meshes.at(0).Indices().count / 3;
  }

  test::TestWorld world_;
  Camera& camera_ = world_.Spawn<Camera>();
  Node& figure_ = world_.root().AddChild("Figure");
  std::shared_ptr<const Mesh> limb_ = Limb();
  DrawList list_;
};

TEST_F(LevelOfDetail, AFigureIsDrawnCoarserTheFewerPixelsItCovers) {
  const size_t full = 2 * Triangles(*limb_);
  EXPECT_EQ(Drawn(1, 720), full);
  EXPECT_EQ(Drawn(-0.1f, 720), full) << "reaching the camera";
  // Four steps to each doubling of the distance.
  const auto distance = [](int step) { return 2 * std::exp2(static_cast<float>(step) / 4); };
  constexpr int kSteps = 20;
  std::vector<size_t> far_away, on_a_small_screen;
  for (int step = 0; step < kSteps; ++step) {
    far_away.push_back(Drawn(distance(step), 720));
    on_a_small_screen.push_back(Drawn(distance(step), 360));
  }
  EXPECT_TRUE(std::is_sorted(far_away.rbegin(), far_away.rend()));
  EXPECT_LT(far_away.back(), full / 3);
  EXPECT_EQ(std::set(far_away.begin(), far_away.end()).size(), 5) << "the full figure and four coarser";
  // Half the picture's height is as few pixels as twice the distance.
  for (int step = 0; step + 4 < kSteps; ++step)
    EXPECT_EQ(on_a_small_screen[step], far_away[step + 4]) << step;
  // At low quality, and at high quality in a picture of one sample a pixel smoothed afterwards, a level may
  // stray twice as far: as at twice the distance.
  for (const auto& [quality, multisampled] : {std::pair{1, true}, {2, false}}) {
    world_.display().quality_level = quality;
    list_.multisampled = multisampled;
    for (int step = 0; step + 4 < kSteps; ++step)
      EXPECT_EQ(Drawn(distance(step), 720), far_away[step + 4]) << quality << ", " << step;
  }
  world_.display().quality_level = 2;
  list_.multisampled = true;

  // Twice the size covers as many pixels as half the distance.
  figure_.SetLocalScale(2);
  for (int step = 4; step < kSteps; ++step) EXPECT_EQ(Drawn(distance(step), 720), far_away[step - 4]) << step;
}

TEST_F(LevelOfDetail, DrawsTheWholeFigureUntilItsCoarserCopiesAreMadeAside) {
  figure_.Get<MeshMerger>()->coarser_made_aside = true;
  // The worker is kept busy until the first picture has been gathered.
  std::promise<void> go;
  std::future<void> busy = Worker::Shared().Run([ready = go.get_future().share()] { ready.wait(); });
  const size_t full = 2 * Triangles(*limb_);
  constexpr float kFar = 20;
  EXPECT_EQ(Drawn(kFar, 720), full);
  go.set_value();
  busy.wait();
  size_t drawn = full;
  for (int tries = 0; tries < 2000 && drawn == full; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    drawn = Drawn(kFar, 720);
  }
  EXPECT_LT(drawn, full / 3);
}

TEST_F(LevelOfDetail, LetsGoOfThePixelsItDecodedToFindTheEdgesOnceTheAtlasHasThem) {
  // As the renderer leaves a picture once it holds its own copy: with its pixels still to be decoded.
  const ImagePtr picture = Image::FromEncoded(Band().EncodePng());
  auto& arm = *figure_.FindChild("Arm")->Get<MeshRenderer>();
  arm.mesh = std::make_shared<Mesh>(BandedLimb());
  arm.material.main_texture = picture;
  Drawn(20, 720);
  ASSERT_TRUE(picture->HasPixels()) << "decoded to find the band's edges, and for the atlas";
  Drawn(20, 720);
  EXPECT_FALSE(picture->HasPixels());
}

}  // namespace
}  // namespace engine
