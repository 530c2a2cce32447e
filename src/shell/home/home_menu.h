/// The hub of the menus: the start button, the ways to the lineup, club, shop, leaderboards, leagues and
/// profile, the club's avatar and logo, the ball basket, the offer banner and the side bar.
#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "match/manager/match_links.h"
#include "model/league/league.h"
#include "shell/startup/startup_links.h"

namespace model {
class ProfileClass;
}
namespace ui {
class Image;
}

namespace screens {

class BallBasketUI;
class LeftSidebarUI;
class OfferUI;
class UIPlayer;

class HomeMenu : public engine::Component, public match::HomeWidgets, public HomeLinks {
 public:
  /// Each time the home menu opens, and after a basket's pack.
  void Init();
  void ChangeLogo();
  /// The club's captain in the club's kits, as the profile has them now.
  void ShowAvatar();
  void RefreshOffer();
  /// The plate under the captain: the club's name as it was written.
  void ShowTeamName();
  bool IsPlayerUpgradeAvailable();
  void SetChallengeAlarm() override;
  /// The first challenge button that is switched off, or the first of all; null when there are none.
  engine::Node* GetChallengeUI();
  void DeactiveChallengeUI();
  void CheckLeagueButton();
  void Tick();
  void Deactive();
  void InitBallBasket() override;

  // What the start-up asks of the home menu.
  void InitHeader(bool animated) override;
  void InitRatingCounters() override;
  void ShowPromoteBanner(const std::vector<engine::ImagePtr>& pictures, engine::Action closed) override;
  void ShowOfferDetail() override;

  void Play();
  void GoToLineUpMenu();
  void GoToClub();
  void GoToShopMenu();
  void GoToLeaderBoard();
  void GoToLeague();
  void GoToProfile();

  engine::Node* Menus1 = nullptr;
  engine::Node* Menus2 = nullptr;
  ui::Text* StartButtonText = nullptr;
  ui::Image* Logo = nullptr;
  ui::Text* TeamName = nullptr;
  ui::Text* LeagueTimer = nullptr;
  LeftSidebarUI* LeftSidebar = nullptr;
  BallBasketUI* BallBasket = nullptr;
  OfferUI* Offer = nullptr;
  engine::Node* LeagueButton = nullptr;
  /// The badge of the user's daily tier.
  ui::Image* LeagueLogo = nullptr;
  engine::Node* StoryButton = nullptr;
  /// Collected from the shown layout at first use when empty.
  std::vector<engine::Node*> Challenge;
  engine::Node* TestPanel = nullptr;
  ui::Text* TestButton = nullptr;
  ui::Text* TimeScaleLabel = nullptr;
  UIPlayer* Avatar = nullptr;
  bool DEBUG = false;

  engine::Node* MyTeam = nullptr;
  engine::Node* MyTeamAlarm = nullptr;
  model::LeaguePtr DailyLeague;

 protected:
  void Update() override;

 private:
  model::ProfileClass& Profile();
  engine::Node& ShownMenus() const;
  void CollectChallenges();
  void ShowLeagueMenu();
  /// During the tutorial matches some screens wait.
  bool Tutorial() const;

  model::ProfileClass* profile_ = nullptr;
};

ui::Element Layout(HomeMenu& home);

}  // namespace screens
