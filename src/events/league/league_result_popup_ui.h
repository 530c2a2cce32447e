/// How the finished seasons went, one league at a time: promoted, relegated or kept, with the rank, the
/// champion and the season prize that is collected here; and a join notice for a league the user had none of.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "model/league/league.h"
#include "model/league/league_config.h"
#include "model/profile/user_meta_data.h"
#include "shell/startup/startup_links.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class PrizesUI;

class LeagueResultPopupUI final : public engine::Component {
 public:
  /// What the result shows.
  enum State { kJoin = 0, kPromotion = 1, kRelegation = 2, kSameTier = 3 };

  /// Joins new groups for every league whose season has ended, then shows the results; `end` runs last.
  void ShowPopup(engine::Action end);
  void TryJoin();
  void Init(engine::Action callback);
  void Click();

  engine::Node* RankPanel = nullptr;
  engine::Node* ChampionPanel = nullptr;
  engine::Node* PrizePanel = nullptr;
  engine::Node* NoPrizePanel = nullptr;
  engine::Node* JoinPanel = nullptr;
  std::vector<engine::ImagePtr> TitleSprites;
  ui::Image* Title = nullptr;
  ui::Text* TitleText = nullptr;
  ui::Text* JoinLeagueText = nullptr;
  ui::Text* UserRankText = nullptr;
  /// The badge of the tier that the finished season was played in.
  ui::Image* RankLogo = nullptr;
  ui::Text* ChampionText = nullptr;
  ui::Text* UserPoint = nullptr;
  ui::Text* ChampionPoint = nullptr;
  std::vector<ui::Image*> PrizeIcons;
  PrizesUI* Prizes = nullptr;
  ui::Text* ButtonText = nullptr;
  engine::Node* WinPartical = nullptr;
  engine::Node* LossPartical = nullptr;

  /// The entry shown, as it was before the join answer replaced it; null for a type the user had no league
  /// of.
  model::LeaguePtr League;
  model::LeaguePtr NewLeague;
  model::LeaguePtr LastLeague;
  model::LeagueRecordsPtr leagueRecords;
  int state = kJoin;
  int prizeCount = 0;

 private:
  struct Entry {
    model::LeaguePtr league;
    std::string type;
  };
  /// Whether the entry's finished season has a prize still to take.
  static bool HoldsPrize(const Entry& entry);
  void DropShown();
  void ShowNext();
  void FirstResult();
  void FurtherResult();
  void Collect();
  void OpenTable(int prize_point);

  /// The results still to show, the shown one first.
  std::vector<Entry> entries_;
  std::string type_;
  engine::Action end_;
  engine::Action callback_;
};

class JoinLeaguePopupUI final : public engine::Component {
 public:
  void ShowPopup(engine::Action end);
  void Click();

 private:
  engine::Action end_;
};

ui::Element Layout(LeagueResultPopupUI& view);
ui::Element Layout(JoinLeaguePopupUI& popup);

}  // namespace screens
