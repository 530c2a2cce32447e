/// The secondary views of the league screens: the information popup with the tiers, their prizes and the
/// rules; the final table of the last finished league; and the ladder of mission prizes within a group.
#pragma once

#include <string>
#include <vector>

#include "core/upward.h"
#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/league/league.h"
#include "model/league/league_config.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class LeagueInfoUI;
class LeagueMemberUI;
class PrizesUI;
class SinglePrizeUi;
class TabGroupUI;

/// One tier on the way up.
class LeagueLevelUI : public engine::Component {
 public:
  ui::Text* LeagueName = nullptr;
  ui::Image* LeagueLogo = nullptr;
  engine::Node* Background = nullptr;
  engine::Node* UserMark = nullptr;
  engine::Node* Circle = nullptr;
  engine::Node* CircleReached = nullptr;
  engine::Node* Line = nullptr;
  engine::Node* LineReached = nullptr;
};

/// The prize of one rank.
class LeaguePrizeItemUI : public engine::Component {
 public:
  /// Shows the bundle; the tier's type does not change how it is drawn.
  void Init(const model::EarnShopClass& earn, const std::string& type);

  ui::Text* Rank = nullptr;
  PrizesUI* Prizes = nullptr;
};

/// One tier's prizes, one bundle per rank.
class LeaguePrizeUI : public engine::Component {
 public:
  void Init(const model::LeagueDataResponse& tier, const std::string& type);

  ui::Text* LeagueName = nullptr;
  ui::Text* LeagueType = nullptr;
  ui::Image* LeagueLogo = nullptr;
  engine::Node* Items = nullptr;
  std::vector<LeaguePrizeItemUI*> LeaguePrizeItemCollection;
};

class LeagueInfoPopupUI : public engine::Component {
 public:
  /// With a dim of the caller's the popup comes without one of its own.
  void ShowPopup(int league_tab, engine::Node* dim, int popup_tab);
  /// 0 the prizes, 1 the tiers, 2 the rules.
  void ChangeTab(int tab);
  void Init(int league_tab);
  void Close();

  engine::Node* Overview = nullptr;
  engine::Node* Prizes = nullptr;
  engine::Node* Rules = nullptr;
  engine::Node* PrizesContent = nullptr;
  ui::Text* Title = nullptr;
  ui::Text* RulesTitle = nullptr;
  /// The whole rules text; each of its lines shows in a row of its own, beside an icon that says what it
  /// is about.
  ui::Text* RulesText = nullptr;
  std::vector<engine::Node*> RuleRows;
  std::vector<ui::Image*> RuleIcons;
  std::vector<ui::Text*> RuleTexts;
  TabGroupUI* TabGroup = nullptr;
  std::vector<LeagueLevelUI*> LeagueLevelCollection;
  std::vector<LeaguePrizeUI*> LeaguePrizeCollection;
  int Tab = 0;
  std::string Type = "d";
  engine::Node* Dim = nullptr;

 protected:
  void Awake() override;

 private:
  void InitOverview(const std::vector<model::LeagueDataResponse>& tiers, int user_level);
  void InitPrizes(const std::vector<model::LeagueDataResponse>& tiers);
  void InitRules(const std::vector<model::LeagueDataResponse>& tiers, int user_level);
  void ShowRuleRows();
};

/// The final table of the last daily or weekly league.
class LastLeaguePopupUI : public engine::Component {
 public:
  /// "ld" or "lw"; other types do not open it.
  void ShowPopup(const std::string& type, engine::Node* dim, core::AnimationMode animation);
  void Init(const std::string& type);
  void Close();

  ui::Text* Title = nullptr;
  LeagueInfoUI* LeagueInfo = nullptr;
  engine::Node* Members = nullptr;
  engine::Node* Loading = nullptr;
  LeagueMemberUI* UserMember = nullptr;
  engine::Node* Promotion = nullptr;
  engine::Node* Relegation = nullptr;
  model::LeaguePtr League;
  std::string LeagueName;
  core::AnimationMode animationMode = core::AnimationMode::ScaleMoveUp;
  engine::Node* Dim = nullptr;

 private:
  void Load();
  void Fill();
};

class LeagueMissionPopupUI;

/// One step of the ladder.
class MissionPrizeUI : public engine::Component {
 public:
  void Init(const model::MissionDataResponse& step, const model::LeaguePtr& league, int next_point,
            const std::shared_ptr<model::LeagueMissionClass>& mission, engine::Action redraw, bool last);
  void TakePrize();

  engine::Node* Prize = nullptr;
  engine::Node* LineHolder = nullptr;
  engine::Node* Line = nullptr;
  ui::Text* Point = nullptr;
  engine::Node* Lock = nullptr;
  /// A frame round a step whose points are reached and whose prize is not taken yet (the steps are taken one
  /// after the other, so only the first of them can be claimed).
  engine::Node* Reached = nullptr;
  /// The tick that stands where a taken step's prize was.
  engine::Node* Taken = nullptr;
  SinglePrizeUi* prizeui = nullptr;
  engine::Action ReInit;
  model::LeaguePtr League;
  std::shared_ptr<model::LeagueMissionClass> mission;
  /// How far the line towards the next step is filled, from 0 to 1.
  float Fill = 0;

 protected:
  void OnDestroy() override { shake_.Kill(); }

 private:
  void Shake();

  engine::Tween shake_;
};

class LeagueMissionPopupUI : public engine::Component {
 public:
  void Init();
  void ShowMenu(const model::LeaguePtr& league);
  void Close();

  engine::Node* Steps = nullptr;
  /// Names the league whose ladder shows.
  ui::Text* Heading = nullptr;
  std::vector<MissionPrizeUI*> MissionPrizeCollection;
  model::LeaguePtr League;
  std::vector<model::MissionDataResponse> MissionData;
  std::shared_ptr<model::LeagueMissionClass> Mission;
};

ui::Element Layout(LeagueInfoPopupUI& popup);
ui::Element Layout(LeagueLevelUI& view);
ui::Element Layout(LeaguePrizeUI& view);
/// `icon` is the size of the bundle's pictures; a `cell` of a table stacks them beside its rank.
ui::Element Layout(LeaguePrizeItemUI& view, float icon = 40, bool cell = false);
ui::Element Layout(LastLeaguePopupUI& popup);
ui::Element Layout(MissionPrizeUI& view);
ui::Element Layout(LeagueMissionPopupUI& ladder);

}  // namespace screens
