/*
 * Sets up the small stage on which a UIPlayer stands: a camera and a turned stand inside a View3D.
 * The stand's node is handed to the avatar, whose init builds the figure on it, so this must have
 * run before.
 */
#include "engine/render/camera.h"
#include "engine/ui/graphics/view3d.h"
#include "shell/avatar/ui_player.h"

namespace screens {

// Towards the camera, and a little to one side.
const UIPlayer::Framing UIPlayer::kStanding{
    .lens = {0, 1.3f, -4.6f}, .aim = {0, 0.98f, 0}, .focal_length = 51, .heading = 192};

namespace {

const engine::Camera& AddCamera(engine::Node& stage, const UIPlayer::Framing& framing) {
  engine::Node& lens = stage.AddChild("Camera");
  lens.SetLocalPosition(framing.lens);
  // With the standing framing, aim minus lens is (0, -0.32, 4.6), so the camera looks slightly
  // down.
  lens.SetLocalRotation(engine::LookRotation(framing.aim - framing.lens));
  auto& camera = lens.Add<engine::Camera>();
  camera.focal_length = framing.focal_length;
  camera.still = framing.still;
  return camera;
}

}  // namespace

ui::Element Layout(UIPlayer& avatar, const UIPlayer::Framing& framing) {
  // The framing is copied into the callback; the avatar is held by reference and must outlive it.
  return ui::Element().Named("UIPlayer").With<ui::View3D>([&avatar, framing](ui::View3D& view) {
    engine::Node& stage = view.node().AddChild("Stage");
    stage.Add<engine::Stage>();
    view.SetCamera(&AddCamera(stage, framing));
    avatar.stand_ = &stage.AddChild("Stand");
    avatar.stand_->SetLocalEulerAngles({0, framing.heading, 0});
  });
}

}  // namespace screens
