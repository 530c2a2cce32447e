/// A point of view: it looks along its node's forward direction.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/node.h"

namespace engine {

/// Marks a little world of its own, such as a figure inside a screen. Only a camera below it sees what is
/// below it, and the transforms of the stage's node and its ancestors do not count.
class Stage final : public Component {};

/// The sensor is 36x24 mm and its height always fills the picture, so a wider screen sees more at the sides.
class Camera final : public Component {
 public:
  /// Of the running cameras outside any stage, the one that was switched on last; null when there is none.
  static Camera* Main();

  /// Millimetres.
  float focal_length = 24;
  /// In picture widths and heights; a positive y shows more of what is above.
  Vec2 lens_shift{0};
  float near_plane = 0.2f;
  float far_plane = 200;
  Color background = Color::Hex(0x0B1630);
  /// Off where the scene covers every pixel, as a closed hall does for the cameras inside it: the picture is
  /// then drawn over the last one rather than over the background, which saves clearing a colour for every
  /// pixel.
  bool clear_color = true;
  /// On for a view inside a screen whose scene holds still, such as a posed figure: it is drawn once, and
  /// that picture is shown again for as long as the view keeps its size. Of no effect on the main camera.
  bool still = false;

  /// Vertical, in degrees: another way to state the focal length.
  float FieldOfView() const;
  void SetFieldOfView(float degrees);
  /// The screen's width over its height.
  float Aspect() const;

  /// x and y in canvas units from the screen's centre, y up; z is the depth in metres, negative behind.
  Vec3 WorldToScreenPoint(Vec3 point) const;

  /// The stage that it stands on, or the root of the world.
  const Node& Subject() const;
  /// From the subject's space to the camera's.
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix(float aspect) const;

 protected:
  void OnEnable() override;
};

}  // namespace engine
