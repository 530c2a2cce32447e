#include "engine/render/camera.h"
#include "engine/ui/graphics/view3d.h"
#include "shell/avatar/ui_player.h"

namespace screens {
namespace {

constexpr engine::Vec3 kLens{0, 1.3f, -4.6f};
constexpr engine::Vec3 kAim{0, 0.98f, 0};
constexpr float kFocalLength = 51;
/// Towards the camera, and a little to one side.
constexpr float kHeading = 192;

const engine::Camera& AddCamera(engine::Node& stage) {
  engine::Node& lens = stage.AddChild("Camera");
  lens.SetLocalPosition(kLens);
  lens.SetLocalRotation(engine::LookRotation(kAim - kLens));
  auto& camera = lens.Add<engine::Camera>();
  camera.focal_length = kFocalLength;
  return camera;
}

}  // namespace

ui::Element Layout(UIPlayer& avatar) {
  return ui::Element().Named("UIPlayer").With<ui::View3D>([&avatar](ui::View3D& view) {
    engine::Node& stage = view.node().AddChild("Stage");
    stage.Add<engine::Stage>();
    view.SetCamera(&AddCamera(stage));
    avatar.stand_ = &stage.AddChild("Stand");
    avatar.stand_->SetLocalEulerAngles({0, kHeading, 0});
  });
}

}  // namespace screens
