/// The table of one league group of the user: the ranked teams with the lines of promotion and relegation,
/// the user's own row pinned while it is out of view, and the countdown to the season's end. It comes as the
/// full league menu with its tabs and as a popup that the season's results open.
#pragma once

#include <string>

#include "core/upward.h"
#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/league/league.h"
#include "model/league/league_config.h"
#include "shell/home/home_links.h"

namespace ui {
class ScrollView;
class Text;
}  // namespace ui

namespace screens {

class AlarmUI;
class ContentControllerUI;
class LeagueInfoUI;
class LeagueMemberUI;
class LeagueMissionPopupUI;
class TabGroupUI;
class BoosterLabel;
class ChallengeRankPrizeBoxUI;

/// What the menu and the popup share.
class LeagueTable : public engine::Component {
 public:
  /// Tabs 0, 1 and 2 show the daily, weekly and cup-ranking leagues.
  void ChangeTab(int tab);
  /// The last finished league of the tab's type.
  void GetLastResult();
  /// By type: "d", "w", "t" and the last leagues "ld", "lw", "lt".
  virtual void Init(const std::string& name);
  void InitMembers();
  /// Shows the pinned row exactly while the user's own row is out of view below it.
  void FreezeUser();

  ui::Text* Title = nullptr;
  LeagueInfoUI* LeagueInfo = nullptr;
  engine::Node* Members = nullptr;
  ContentControllerUI* MembersContent = nullptr;
  ui::ScrollView* MembersScroll = nullptr;
  engine::Node* TimerHolder = nullptr;
  TabGroupUI* TabGroup = nullptr;
  engine::Node* LastResult = nullptr;
  engine::Node* Promotion = nullptr;
  engine::Node* Relegation = nullptr;
  engine::Node* LeagueProgress = nullptr;
  engine::Node* InfoButton = nullptr;
  engine::Node* Loading = nullptr;
  LeagueMemberUI* UserMember = nullptr;
  engine::Node* EmptyMember = nullptr;

  /// An object of the profile; null when the user is in no league of the shown type.
  model::LeaguePtr League;
  /// The type that was asked for, which the league keeps even when the server answers with another.
  std::string LeagueName;
  std::optional<model::LeagueDataResponse> LeagueData;
  int Tab = 0;
  LeagueMemberUI* UserInContent = nullptr;
  core::AnimationMode animationMode = core::AnimationMode::Simple;
  bool sendRequest = true;

 protected:
  void Awake() override;
  /// Follows the user's scrolling of the list.
  void Update() override;
  void OnDestroy() override {
    sequence_.Kill();
    ScrollContentSequence.Kill();
  }

  virtual bool IsMenu() const = 0;
  virtual bool IsShowing() const = 0;
  /// Shows the screen; `loaded` runs when the league may be loaded.
  virtual void Show(engine::Action loaded) = 0;
  /// The points that the user's row counts up; 0 in the menu.
  virtual int PrizePoint() const { return 0; }
  virtual void OnFilled() {}
  void LoadLeague();
  void PlaceLines(int listed);
  /// While the user's row is pinned, the list's window ends above it, so that no row lies half under it.
  void FitListToPinned();
  /// The child position of a rank's row, counting the line rows above it.
  int GetCurrentIndex(int rank) const;
  int GetLastIndex(int rank) const { return GetCurrentIndex(rank); }
  std::vector<LeagueMemberUI*> Rows() const;
  /// Ends a row move: the user's row back at its place and the list's own layout on again.
  void SettleUser();

  engine::Tween sequence_;
  /// The list's slide back to its top, which scrolling to the top ends.
  engine::Tween ScrollContentSequence;
  float scrolled_ = -1;
  /// The user's row while it moves, and the child position it goes back to.
  engine::Node* moving_ = nullptr;
  int moving_to_ = 0;
};

class LeagueMenu final : public LeagueTable {
 public:
  /// `animation_end` runs when the user's row has reached its place; without one the former stays.
  void ShowMenu(engine::Action end, engine::Action animation_end, core::AnimationMode mode,
                bool send_request);
  void Init(const std::string& name) override;
  void ShowLeagueInfoPopup(int tab);
  void ShowLastLeaguePopup();
  void ShowMissions();
  void GoToPrematch();
  void Close();
  bool CheckAlarm() const;

  /// With a request to the server and the `Simple` animation, as the home hub opens it.
  bool ShowLeagueMenu();
  /// On the data that the match report has merged, without a request.
  void ShowAfterMatch(engine::Action on_close, engine::Action on_ranks_animated);

  engine::Node* Dim = nullptr;
  AlarmUI* Alarm = nullptr;
  ui::Text* PlayButtonText = nullptr;
  engine::Node* Rules = nullptr;
  ChallengeRankPrizeBoxUI* PrizeBoxUI = nullptr;
  LeagueMissionPopupUI* Mission = nullptr;
  BoosterLabel* booster = nullptr;
  ui::Text* PromotionCaption = nullptr;
  ui::Text* RelegationCaption = nullptr;
  /// Shows the ladder of the weekly league in place of the daily one.
  engine::Node* MissionsButton = nullptr;
  /// Opens the last finished league of the shown type as a popup.
  engine::Node* LastLeagueButton = nullptr;

 protected:
  bool IsMenu() const override { return true; }
  bool IsShowing() const override;
  void Show(engine::Action loaded) override;
  void OnFilled() override;

 private:
  void AnimateUser();
  /// Puts the user's row at its old place `from` and returns the move of it and the rows it passed to
  /// their places; the user's row is meanwhile the last child, drawn above the others.
  engine::Tween AnimatedMoveUser(int from, int to, float duration);

  engine::Action end_;
  engine::Action animation_end_;
};

class LeaguePopupUI final : public LeagueTable {
 public:
  /// `prize_point` above 0 counts those points up on the user's row; below 0 only the tier strip moves.
  void ShowPopup(int tab, engine::Action end, core::AnimationMode mode, bool send_request, int prize_point);
  void ShowLeagueInfoPopup();
  void ShowLastLeaguePopup();
  void Close();

  int prizePoint = 0;

 protected:
  bool IsMenu() const override { return false; }
  bool IsShowing() const override;
  void Show(engine::Action loaded) override;
  int PrizePoint() const override { return prizePoint; }
  void OnFilled() override;

 private:
  engine::Action end_;
};

/// The booster that the league and the ball basket advertise, with the time it has left.
class BoosterLabel : public engine::Component {
 public:
  void Init(const model::BoosterClass& booster);

  ui::Text* timer = nullptr;
  ui::Text* nam = nullptr;
  ui::Image* ico = nullptr;
};

ui::Element Layout(LeagueMenu& menu);
ui::Element Layout(LeaguePopupUI& popup);
ui::Element Layout(BoosterLabel& label);

}  // namespace screens
