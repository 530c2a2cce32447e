/// The tester's panel of the shot physics: speed, elevation and gravity of each named shot, applied to the
/// running match's table by name.
#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "match/ball/game_physic_parametrs.h"

namespace ui {
class InputField;
class Text;
}  // namespace ui

namespace match {
class GameHandler;
}

namespace devtools {

/// One shot's row.
class RuntimeGamePhysicEditObject : public engine::Component {
 public:
  void init(const match::ShootPhysicParametrs& param);
  /// The record that the row holds; a field without a number keeps the value the row was shown with.
  match::ShootPhysicParametrs apply() const;

  ui::Text* Name = nullptr;
  ui::InputField* V = nullptr;
  ui::InputField* A = nullptr;
  ui::InputField* G = nullptr;

 private:
  match::ShootPhysicParametrs shown_;
};

class RuntimeGamePhysicEdit : public engine::Component {
 public:
  void Show();
  void ApplayAndClose();

  std::vector<RuntimeGamePhysicEditObject*> all;

 private:
  match::GameHandler* gameHandler = nullptr;
  std::vector<engine::Node*> hidden_;
};

ui::Element Layout(RuntimeGamePhysicEdit& panel);

}  // namespace devtools
