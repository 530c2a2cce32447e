/// The lineup screen: who plays in which of the seven slots, changed by dragging a card onto one of the same
/// post or from two open info panels; a changed lineup is saved when the screen is left.
#pragma once

#include "engine/ui/element.h"
#include "model/team/team_class.h"
#include "squad/cards/player_card_ui.h"

namespace screens {

class BenchLineupUI;
class CourtLineupUI;
class PlayerInfoUI;
class TeamInformationUI;

class LineupMenu : public engine::Component, public CardHost {
 public:
  void OpenWindow();
  void Init();
  void Refresh();
  void RefreshTeamInformation();
  /// Hides the screen and its panels, saving a changed lineup first.
  void Deactive();
  void CloseWindow();
  void SubstitutionPlayerInfo();
  void AutoArrange();
  void Analysis();

  void GetSelectedCard(PlayerCardUI& card) override;
  void DragBegin(PlayerCardUI& card) override;
  void Drag(PlayerCardUI& card) override;
  void DragEnd(PlayerCardUI& card) override;
  void OpenPlayerInfo(PlayerCardUI& card) override;
  void HideInfo(PlayerInfoUI& panel);

  model::TeamClass* Team = nullptr;
  model::TeamArrangeClass Arrange;
  TeamInformationUI* TeamInformation = nullptr;
  BenchLineupUI* BenchLineup = nullptr;
  CourtLineupUI* CourtLineup = nullptr;
  engine::Node* SubstitutionButton = nullptr;
  engine::Node* AutoArrangeButton = nullptr;
  engine::Node* AssistantCoach = nullptr;
  PlayerCardUI* DragCard = nullptr;
  engine::Ref<PlayerCardUI> SelectedCard;
  engine::Ref<PlayerCardUI> TargetCard;
  bool IsDraging = false;

 private:
  void ShowInfo(PlayerCardUI& card);
  void ScrollBench(const PlayerCardUI& card) const;
  void Substitution();
  void SwapCards();
  void DropDragCard();
  /// Shows why the drop did nothing and sends the card back.
  void RefuseDrop();
  void SwapInfos();
  void CheckActiveAutoArrangeButton();
  void ShowSubstitutionButton();
  /// Sends the lineup when it differs from the one the screen opened with and is valid.
  void SaveArrange();
  void SetTarget(PlayerCardUI* target);
};

ui::Element Layout(LineupMenu& menu);

}  // namespace screens
