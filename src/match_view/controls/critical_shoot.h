/// The label over a player's head: his name and, for a star player, the gauge of his critical-shot charge.
#pragma once

#include <span>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "match/view/controls_view.h"

namespace ui {
class Text;
class Box;
}  // namespace ui

namespace match {
class PlayerSkill;
}

namespace screens {

class CriticalShoot : public engine::Component, public match::OverheadLabel {
 public:
  void SyncWithPlayer(match::PlayerHandler& player) override;
  void active() override;
  void HideLabel() override;
  void AddPoint(int point) override;
  void refresh() override;
  engine::Vec3 LabelPosition() const override { return node().LocalPosition(); }
  /// Follows the head, and shrinks with the distance from the camera.
  void updatePos();
  /// From the camera, in metres, where `updatePos` last put it; 0 while the head is behind the camera.
  float Depth() const { return depth_; }

  ui::Text* txt = nullptr;
  ui::Text* Point = nullptr;
  ui::Box* fill = nullptr;
  /// The gauge with its track.
  engine::Node* Gauge = nullptr;
  const match::PlayerSkill* PlayerSkill = nullptr;
  engine::Node* ico = nullptr;
  /// Above the head bone, in metres.
  engine::Vec3 offse{0, 0.42f, 0};

 private:
  friend void PlaceLabels(std::span<CriticalShoot* const>, std::span<const engine::Bounds>, float);

  engine::Ref<engine::Node> Target;
  float depth_ = 0;
  /// While out of sight: how long its place has been free.
  float free_for_ = 0;
};

/// Once a frame, after the camera has moved: places every showing label so that no two in sight overlap and
/// none lies over `keep_clear` (the ball, the power bar, a panel, on the canvas). Of two that would overlap
/// the nearer is read; the other steps out of sight at once and fades back in once its place has stayed free
/// for a moment. `seconds` is the frame's real time.
void PlaceLabels(std::span<CriticalShoot* const> labels, std::span<const engine::Bounds> keep_clear,
                 float seconds);

ui::Element Layout(CriticalShoot& label);

}  // namespace screens
