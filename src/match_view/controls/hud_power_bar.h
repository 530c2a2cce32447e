/// The power bar that follows the acting player: it fills as the action button charges, over a band that
/// marks the good window.
#pragma once

#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "match/view/controls_view.h"

namespace ui {
class Box;
}

namespace screens {

class HudPowerBar : public engine::Component, public match::PowerBarView {
 public:
  /// The bounds are fractions of the bar; a band whose bounds are both zero is hidden.
  void Active(engine::Node& target, float SafeAreaStart = 0, float SafeAreaEnd = 0, float SafeAreaStart2 = 0,
              float SafeAreaEnd2 = 0);
  void DeActive() override;
  void ResetBar() override;
  void SyncBar(float JoysticPressAmount) override;

  /// The fill, from the bottom.
  ui::Box* fillBar = nullptr;
  engine::Node* SafeArea = nullptr;
  /// Always hidden: no caller gives it bounds.
  engine::Node* SafeArea2 = nullptr;
  /// The track whose height the bands are measured on.
  engine::Node* Track = nullptr;
  /// Above the followed object's feet, in metres.
  engine::Vec3 offse{0, 1.3f, 0};
  /// The buttons that must never cover the bar: it is lifted above those that it would meet.
  std::vector<const engine::Node*> KeepClearOf;

  /// The player the bar stands beside, if it is shown.
  [[nodiscard]] const engine::Node* Followed() const { return Target; }

  /// Where a bar of `bar` bounds must stand to clear every one of `obstacles` by `gap`, only ever lifted.
  static engine::Bounds Lifted(engine::Bounds bar, std::span<const engine::Bounds> obstacles, float gap);

 protected:
  void LateUpdate() override;

 private:
  static void PlaceBand(engine::Node* band, const engine::Node& track, float start, float end);
  void Follow();

  engine::Ref<engine::Node> Target;
};

ui::Element Layout(HudPowerBar& bar);

}  // namespace screens
