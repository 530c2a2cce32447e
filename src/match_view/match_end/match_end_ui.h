/// The screen after the last rally: both teams, the score, each side's best player and the rewards that the
/// report will earn, which fly into the screen's own counters once the server has answered.
#pragma once

#include <string>

#include "engine/ui/element.h"
#include "match/manager/match_links.h"
#include "match_view/match_end/prize_forecast.h"
#include "shell/home/collect/collection_controller.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace match {
class MatchHandler;
}

namespace screens {

class ChallengesPopupsUI;
class ChallengeUI;
class PlayerCardUI;
class ProgressBarUI;

/// What the user holds, counting up as rewards land.
struct MatchEndHeader {
  ui::Text* Coin = nullptr;
  /// Not counted here: shown so that the bar reads as the home screen's.
  ui::Text* Gem = nullptr;
  ui::Text* Cup = nullptr;
  ui::Text* Point = nullptr;
  ProgressBarUI* Ball = nullptr;
};

/// The best player of one side, on the squad's player card.
struct BestPlayerCard {
  engine::Node* Card = nullptr;
  PlayerCardUI* Player = nullptr;
};

class MatchEndUI : public engine::Component, public match::MatchEndView {
 public:
  /// How many icons fly for a reward, at most.
  static constexpr int kMostFlyingIcons = 5;

  /// Opens the screen; `_callback` leaves the match.
  void Init(engine::Action _callback);
  void CollectReward();
  void InitAfterEndMatchResponse(const model::EndMatchResponse& endMatchResponse) override;
  void InitAfterFailedEndMatchResponse() override;
  void GoToMenu();
  void DoubleCoinClick() { DoubleClick(true); }
  void DoublePointClick() { DoubleClick(false); }

  /// Writes one amount: green with a "+" above 0, white at 0, red below.
  static void SetReward(ui::Text* _reward, int _amount);
  const Prizes& Forecast() const { return prizes_; }

  MatchEndHeader Header;
  ui::Text* TeamNameHome = nullptr;
  ui::Text* TeamNameAway = nullptr;
  ui::Image* TeamLogoHome = nullptr;
  ui::Image* TeamLogoAway = nullptr;
  /// Each side's score, drawn beside that side.
  ui::Text* ResultHome = nullptr;
  ui::Text* ResultAway = nullptr;
  engine::Node* WinRibbon = nullptr;
  engine::Node* LoseRibbon = nullptr;
  BestPlayerCard PlayerHome;
  BestPlayerCard PlayerAway;
  ui::Text* Coin = nullptr;
  ui::Text* Cup = nullptr;
  ui::Text* Point = nullptr;
  ui::Text* Ball = nullptr;
  engine::Node* BackBtn = nullptr;
  engine::Node* RewardBtn = nullptr;
  engine::Node* RetryBtn = nullptr;
  engine::Node* DoubleCoinBtn = nullptr;
  engine::Node* DoublePointBtn = nullptr;
  /// The quest notices.
  ChallengesPopupsUI* Popups = nullptr;
  /// The running challenge's box.
  ChallengeUI* Challenge = nullptr;

  match::MatchHandler* matchHandler = nullptr;
  engine::Action callback;

 protected:
  void Awake() override;

 private:
  PrizeRules ReadRules() const;
  void ShowTeams() const;
  void ShowBestPlayers() const;
  void ShowBallText(const PrizeRules& rules) const;
  void ShowOnly(engine::Node* button) const;
  /// After a league match the back button leads to the league table, and says so.
  void SayWhereBackGoes() const;
  void DoubleClick(bool coin);
  void ShowResume(bool shown) const;
  /// Counts `text` from `from` to `to` on the real clock, written with `prefix`.
  void CountUp(ui::Text& text, int from, int to, float delay, float seconds, const std::string& prefix) const;
  /// The HUD's collect effect flies at most `kMostFlyingIcons` icons from beside `reward` to `target`.
  void Fly(const ui::Text& reward, TypeParticle type, engine::Node& target, int amount) const;

  Prizes prizes_;
  bool iswin_ = false;
  /// The report has been asked for; from then on the forecast is what it asked for.
  bool reported_ = false;
};

ui::Element Layout(MatchEndUI& screen);

}  // namespace screens
