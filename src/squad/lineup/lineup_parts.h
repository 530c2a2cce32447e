/// The parts of the lineup screen: the team's header with its logo chooser, the court with the seven slots
/// and the bench with the rest of the squad and the players not yet owned.
#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "model/team/team_class.h"
#include "shell/catalogue/ui_option.h"

namespace ui {
class Image;
class ScrollView;
class Text;
}  // namespace ui

namespace screens {

class GameItemUI;
class LineupMenu;
class PlayerCardUI;
class PlayerInfoUI;
class TabGroupUI;

/// The posts of the bench's tabs, in tab order.
inline constexpr model::Post kTabPosts[] = {model::Post::OH, model::Post::OP, model::Post::MB, model::Post::S,
                                            model::Post::L};
int TabOf(model::Post post);

/// The slots that take a dragged card of a post, the first one first.
std::vector<int> SlotsFor(model::Post post);

/// The catalogue's logos as the club's item cards: the user tries one on, buys it there when it is not owned,
/// and an owned one becomes the team's logo.
class ChooseLogoPopupUI : public engine::Component {
 public:
  void Init();
  void Close();
  /// After a card was tried on: redraws the marks, and keeps an owned logo for the team.
  void Chosen(GameItemUI& card);

  /// One card a logo; more are copied from the first.
  std::vector<GameItemUI*> LogoCollection;
  /// The user's team with the logo tried on.
  model::TeamClass Team;

 private:
  void Keep(int logo);
  void ShowBundles();
};

class TeamInformationUI : public engine::Component {
 public:
  void Init(model::TeamClass& team);
  void Refresh();
  void ShowChooseLogoPopup();
  void ShowOverallRatingInfo();
  void ShowSwitchPlayerInfo();

  ChooseLogoPopupUI* ChooseLogoPopup = nullptr;
  ui::Text* OverallRating = nullptr;
  ui::Image* Stars = nullptr;
  ui::Image* Logo = nullptr;
  ui::Text* PlayerCount = nullptr;
  engine::Node* SwitchPlayerInfoButton = nullptr;
  engine::Node* OverallRatingInfoButton = nullptr;
  model::TeamClass* Team = nullptr;
  UIOption Options;

 private:
  void ShowRating(float from, float to, float seconds) const;
};

class CourtLineupUI : public engine::Component {
 public:
  void Init(model::TeamClass& team);
  void ResetUI();
  void ShowInfo(PlayerCardUI& card);
  void HideInfo();
  void EnableAllPositions();
  void ActiveCourt();
  void DeactiveCourt();
  /// Highlights the slots that take `post` and dims the rest.
  void DisableAllPositions(model::Post post);
  /// The first slot of the post whose card lies within reach of `position`, or -1.
  int CheckDistance(engine::Vec2 position, model::Post post);
  void GetSelectedCard(PlayerCardUI& card);
  void Close();

  std::vector<model::PlayerPtr>* PlayerCollection = nullptr;
  engine::Node* Court = nullptr;
  ui::Image* CourtImage = nullptr;
  engine::Node* SwitchPlayer = nullptr;
  ui::Image* SwitchPlayerPositon = nullptr;
  PlayerInfoUI* PlayerInfo = nullptr;
  std::vector<PlayerCardUI*> CardCollection;
  PlayerCardUI* SelectedCard = nullptr;
};

class BenchLineupUI : public engine::Component {
 public:
  void Init(model::TeamClass& team);
  void ResetUI();
  void ShowInfo(PlayerCardUI& card);
  void HideInfo();
  void ResetPlayerCards();
  /// The first unlocked bench card of the dragged post within reach, or null.
  PlayerCardUI* CheckDistance(const PlayerCardUI& card);
  void ScrollBench(int tab);
  void GetSelectedCard(PlayerCardUI& card);
  void ShowPostInfo(int tab);
  void Close();

  std::vector<model::PlayerPtr>* PlayerCollection = nullptr;
  ui::ScrollView* Bench = nullptr;
  engine::Node* OutsideHitters = nullptr;
  engine::Node* OppositeHitters = nullptr;
  engine::Node* MiddleBlockers = nullptr;
  engine::Node* Setters = nullptr;
  engine::Node* Liberos = nullptr;
  engine::Node* TitleOH = nullptr;
  engine::Node* TitleOP = nullptr;
  engine::Node* TitleMB = nullptr;
  engine::Node* TitleS = nullptr;
  engine::Node* TitleL = nullptr;
  engine::Node* LockedPlayers = nullptr;
  engine::Node* LockedPlayersTitle = nullptr;
  engine::Node* ScrollUp = nullptr;
  engine::Node* ScrollDown = nullptr;
  engine::Node* BenchDeactivePanel = nullptr;
  TabGroupUI* TabGroup = nullptr;
  PlayerInfoUI* PlayerInfo = nullptr;
  std::vector<PlayerCardUI*> CardCollection;
  PlayerCardUI* SelectedCard = nullptr;
  std::vector<model::ConstPlayerPtr> LockedPlayerCollection;
  LineupMenu* Parent = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Node* GroupOf(model::Post post) const;
  engine::Node* TitleOf(int tab) const;
  void SortCards() const;
  /// Lights the tab of the group that the list shows, however it came there.
  void FollowList() const;
};

ui::Element Layout(ChooseLogoPopupUI& popup);
ui::Element Layout(TeamInformationUI& info);
ui::Element Layout(CourtLineupUI& court);
ui::Element Layout(BenchLineupUI& bench);

/// The parked place of a hidden info panel, below the screen.
inline constexpr float kParkedY = -1300;
/// How near, in canvas units between centres, a dragged card must come to a card to drop on it.
inline constexpr float kDropReach = 60;
/// Cards a row in the bench's groups.
inline constexpr int kBenchColumns = 3;

}  // namespace screens
