/// The label over a player's head: his name and, for a star player, the gauge of his critical-shot charge.
#pragma once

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
  void updatePos();

  ui::Text* txt = nullptr;
  ui::Text* Point = nullptr;
  ui::Box* fill = nullptr;
  /// The gauge with its track.
  engine::Node* Gauge = nullptr;
  const match::PlayerSkill* PlayerSkill = nullptr;
  engine::Node* ico = nullptr;
  /// Above the head bone, in metres.
  engine::Vec3 offse{0, 0.42f, 0};

 protected:
  void LateUpdate() override { updatePos(); }

 private:
  engine::Ref<engine::Node> Target;
};

ui::Element Layout(CriticalShoot& label);

}  // namespace screens
