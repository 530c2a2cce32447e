/// A floor, a camera and an off-screen window in which athletes are posed and photographed.
#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/world.h"
#include "match/athlete/body.h"
#include "platform/window/window.h"

namespace gallery {

class Studio {
 public:
  Studio(engine::Assets& assets, int width, int height);

  /// Takes away its own floor and camera, to make room for a scene that brings both.
  void ClearSet();
  /// `index` chooses the look, the kit, the protectors and the number.
  match::Body& AddAthlete(int index, engine::Vec3 position, float heading);
  match::Body& AddAthlete(int index, int kit_index, engine::Vec3 position, float heading);
  void Aim(engine::Vec3 from, engine::Vec3 at, float focal_length);

  /// Returns once the picture is complete.
  engine::DrawStatistics Draw();
  /// As a JPEG. Throws when the file cannot be written.
  void Save(const std::string& path);

  engine::World& world() { return world_; }

 private:
  platform::Window window_;
  std::unique_ptr<engine::SceneRenderer> renderer_;
  engine::World world_;
  engine::Camera& camera_;
};

}  // namespace gallery
