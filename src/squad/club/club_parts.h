/// The club's showcase: the captain's figure in the kits being chosen with the ball beside him, and the
/// plate with the team's logo and name.
#pragma once

#include "engine/ui/element.h"
#include "model/items/game_item.h"

namespace model {
class TeamClass;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class UIOption;
class UIPlayer;

class ClubCapitanUI : public engine::Component {
 public:
  void Init();
  void ChangekitTab(int _kit);
  /// The figure tries a kit on.
  void Wear(const model::GameItemPtr& kit);
  void ShowBall(const model::GameItemMetaClass* ball);
  void Close();

  UIPlayer* Player = nullptr;
  /// The ball model.
  engine::Node* Ball = nullptr;
  ui::Text* Kit = nullptr;
  model::TeamClass* Team = nullptr;
};

ui::Element Layout(ClubCapitanUI& captain);

class ClubTeamUI : public engine::Component {
 public:
  void Init();
  void ChangeTeamName();
  void ChangeLogo();
  void ChangeLogo(int _logoId);

  ui::Image* Logo = nullptr;
  ui::Text* TeamName = nullptr;
  model::TeamClass* Team = nullptr;
  const UIOption* Option = nullptr;
};

ui::Element Layout(ClubTeamUI& plate);

}  // namespace screens
