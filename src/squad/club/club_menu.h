/// The club: the user dresses the team in kits, a logo and a ball, tried on a copy of the team and on the
/// captain's figure, buys single items on the server and bundles through the shop, and saves on leaving.
#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "model/items/game_item.h"
#include "model/team/team_class.h"

namespace screens {

class ClubCapitanUI;
class ClubTeamUI;
class GameItemUI;
class HeaderUI;
class TabGroupUI;
class ToggleUI;

class ClubMenu : public engine::Component {
 public:
  static constexpr int kKitsTab = 0;
  static constexpr int kLogosTab = 1;
  static constexpr int kBallsTab = 2;
  static constexpr int kPacksTab = 3;

  void Init();
  void Deactive();
  void ChangeTab(int _tab);
  void ChangeTabWithCharacter(int _tab);
  /// After a bundle was bought: once the club has been opened in this run, fills every card again.
  void Refresh();
  /// After a bundle was bought: sends the four items the user's team wears.
  static void SelectPackRequest();
  /// Saves what the working copy changed and the user owns.
  void Request();
  void Close();
  /// Redraws the marks of the shown list; the item is not used.
  void SelectGameItem(const model::GameItemMetaClass* _gameItem);

  /// Whether the user owns every item the working copy wears.
  bool OwnsEverythingWorn() const;
  /// The cards of a type: `Kit1` and `Kit2` share the kit cards.
  std::vector<GameItemUI*>& CardsOf(model::GameItemType type);

  model::GameItemType Type = model::GameItemType::None;
  model::TeamClass Team;
  HeaderUI* Header = nullptr;
  ClubTeamUI* ClubTeam = nullptr;
  ClubCapitanUI* ClubCapitan = nullptr;
  engine::Node* Contents = nullptr;
  std::vector<GameItemUI*> KitCollection;
  std::vector<GameItemUI*> LogoCollection;
  std::vector<GameItemUI*> BallCollection;
  std::vector<GameItemUI*> PackCollection;
  TabGroupUI* TabGroup = nullptr;
  ToggleUI* KitToggle = nullptr;
  engine::Node* KitToggleRow = nullptr;

 private:
  void InitGameItems();
  void FillCards(model::GameItemType type);
  void ShowType(model::GameItemType type);
  void GoHome();
  std::vector<GameItemUI*> AllCards() const;

  bool opened_ = false;
};

ui::Element Layout(ClubMenu& menu);

/// The number a logo's id stands for, or `fallback` when it is none.
int LogoNumber(const std::string& id, int fallback = 0);

}  // namespace screens
