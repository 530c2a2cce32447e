/// The parts of a league table: one member's row and the header strip with the tiers and the countdown.
#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/league/league.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

/// The height of one member's row.
inline constexpr float kLeagueRowHeight = 64;

class LeagueMemberUI : public engine::Component {
 public:
  /// The user's own row counts its points up on the returned sequence; other rows return an empty one.
  engine::Tween Init(const model::LeagueMemberClass& member, const std::string& type, bool isMenu,
                     int prizePoint);
  /// The user's own profile, or another member's as the server tells it.
  void ShowProfile();

  ui::Image* Background = nullptr;
  ui::Image* PointImage = nullptr;
  ui::Text* Rank = nullptr;
  ui::Image* Logo = nullptr;
  ui::Text* TeamName = nullptr;
  ui::Text* Level = nullptr;
  ui::Text* Score = nullptr;
  engine::Node* Button = nullptr;
  engine::Node* Promotion = nullptr;
  engine::Node* Relegation = nullptr;
  engine::Node* Highlight = nullptr;
  /// May be absent.
  engine::Node* UserBackground = nullptr;
  model::LeagueMemberClass Member;

 protected:
  void OnDestroy() override { counter_.Kill(); }

 private:
  engine::Tween counter_;
};

class LeagueInfoUI : public engine::Component {
 public:
  /// With `last_level` other than 0 and the league's, the strip slides from that tier to the league's.
  void Init(const model::LeaguePtr& league, int last_level);
  /// The strip of a finished league, laid across.
  void InitLastResult(const model::LeaguePtr& league);
  /// A tap on the strip: the information popup of the table it heads, on its overview of the tiers.
  void GoToLeagueOverview();

  engine::Node* Banner = nullptr;
  engine::Node* LeagueLevel = nullptr;
  engine::Node* Time = nullptr;
  ui::Text* Timer = nullptr;
  ui::Text* TimerText = nullptr;
  ui::Image* BronzeLeagueLogo = nullptr;
  ui::Image* SilverLeagueLogo = nullptr;
  ui::Image* GoldLeagueLogo = nullptr;
  engine::Node* ScrollableLeagueTypePanel = nullptr;
  ui::Image* PromotionHighlight = nullptr;
  ui::Image* RelegationHighlight = nullptr;
  model::LeaguePtr League;

 protected:
  void Update() override;
  void OnDestroy() override { slide_.Kill(); }

 private:
  void SetLogos(bool daily);
  float PlaceOf(int level) const;

  engine::Tween slide_;
};

/// The row of the user, built from the profile and the league's own standing.
model::LeagueMemberClass MemberOfUser(const model::LeagueClass& league);

/// Sets the bottom of a list's window, which is stretched over its well with a small gap all round: while the
/// pinned row at the well's foot shows, the window ends above it, so that no row lies half under it.
void EndListAbovePinned(engine::Node& window, const engine::Node& pinned);

ui::Element Layout(LeagueMemberUI& row);
ui::Element Layout(LeagueInfoUI& strip);

}  // namespace screens
