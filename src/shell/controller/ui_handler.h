/// The menu scene's controller: it switches the main menus, stacks the popups over one dim layer, and runs
/// the start-up.
#pragma once

#include <string>
#include <vector>

#include "core/upward.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "match/manager/match_links.h"
#include "model/items/offers.h"
#include "shell/catalogue/ui_option.h"

namespace ui {
class Text;
}

namespace screens {

using core::AnimationMode;

class CareerMenu;
class ChallengeMenu;
class ClubMenu;
class CollectionController;
class FailedPurchasePopupUI;
class HeaderUI;
class HomeMenu;
class LeagueMenu;
class LeftSidebarUI;
class LineupMenu;
class PackInfoPopupUI;
class PackPopupUI;
class PlayerInfoMenu;
class PreMatchPopupUI;
class ProfilePopupUI;
class SettingMenu;
class ShopMenu;
class SplashMenu;
class StoryPopupUI;
class TakePrizePopupUI;

enum class MenuNameEnum { Splash, Login, Home, Shop, Lineup, Club, Profile, Setting, Loading, None };

/// The remote flags, the game-speed factor and the user's settings are in `core::LiveOptions`.
class UiHandler : public engine::Component, public match::OfferPrompt {
 public:
  static inline UiHandler* Instance = nullptr;

  void ChangeMenu(MenuNameEnum menu);
  /// Opens the settings or the profile over the current menu.
  void ShowMenu(MenuNameEnum menu);

  /// A popup that joins the stack comes to the front of its layer. It is animated on real time.
  void ShowPopup(engine::Node& popup, AnimationMode mode = AnimationMode::ScaleMoveUp, bool withDim = true,
                 const engine::Action& start = {});
  void HidePopup(engine::Node& popup, AnimationMode mode = AnimationMode::Simple, engine::Action end = {});
  /// A full-screen view, without stack or dim. It comes to the front of its layer.
  void ShowMenu(engine::Node& view, AnimationMode mode = AnimationMode::Simple,
                const engine::Action& start = {});
  void HideMenu(engine::Node& view, AnimationMode mode = AnimationMode::Simple, engine::Action end = {});

  // The start-up, from the splash to the prompts that follow it.
  void GetInitialConfig(engine::Action done = {});
  bool SetTimeData();
  void GetProfile();
  void EarlyLaunch();
  /// The prompts after the splash, each starting the next when it has finished.
  void SplashDeactive();
  void ShowPromoteBanner(const engine::Action& done);
  void ApplyFailedPurchase(const engine::Action& done);
  void AfterApplyFailedPurchase();
  void LeagueResult(const engine::Action& done);
  void AfterLeagueResult();
  void TakeRemotePrize(const engine::Action& done);
  void ShowOffer() override;
  /// The ban notice, whose button writes to the support.
  void BanUser(const std::string& username);

  screens::HeaderUI* Header = nullptr;
  screens::LeftSidebarUI* LeftSidebar = nullptr;
  screens::SplashMenu* SplashMenu = nullptr;
  screens::HomeMenu* HomeMenu = nullptr;
  screens::ShopMenu* ShopMenu = nullptr;
  screens::ClubMenu* ClubMenu = nullptr;
  screens::LineupMenu* LineupMenu = nullptr;
  screens::SettingMenu* SettingMenu = nullptr;
  screens::LeagueMenu* LeagueMenu = nullptr;
  screens::ChallengeMenu* ChallengeMenu = nullptr;
  screens::CareerMenu* CareerMenu = nullptr;
  screens::ProfilePopupUI* ProfilePopup = nullptr;
  screens::PreMatchPopupUI* PreMatchPopup = nullptr;
  screens::PackInfoPopupUI* PackInfoPopup = nullptr;
  screens::PackPopupUI* PackPopup = nullptr;
  screens::TakePrizePopupUI* TakePrizePopup = nullptr;
  screens::FailedPurchasePopupUI* FailedPurchasePopup = nullptr;
  screens::PlayerInfoMenu* PlayerInfo = nullptr;
  screens::StoryPopupUI* StoryPopup = nullptr;
  screens::CollectionController* CollectionController = nullptr;

  UIOption Option;
  /// The user's attention to the offer, saved under "OfferMetaData".
  model::OfferMetaDataClass OfferMetaData;
  /// Names the backend unless it is the production one.
  ui::Text* AlarmServer = nullptr;
  engine::Node* MenuCanvas = nullptr;
  engine::Node* PopupLayer = nullptr;
  engine::Node* Dim = nullptr;
  MenuNameEnum CurrentMenu = MenuNameEnum::Splash;

 private:
  void Awake() override { Publish(Instance); }
  void Start() override;
  void PlaceDim(engine::Node* behind);
  void ShowRetry(const std::string& failure, engine::Action retry);
  bool StopIfBanned();
  void PromoteNextChallenge(std::size_t index, const engine::Action& done);

  /// Bottom first.
  std::vector<engine::Node*> popupList;
  /// The close buttons of covered popups, put away while another popup stands over them: only the top one
  /// shows its own.
  std::vector<engine::Ref<engine::Node>> covered_closes_;
};

/// The pictures of the running game's `UiHandler`.
const UIOption& Catalogue();

}  // namespace screens
