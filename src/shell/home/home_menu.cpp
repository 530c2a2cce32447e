/*
 * Runs the home hub. Init fills the screen from the profile, the live options and the league
 * config, starting with the choice between two icon layouts, because the later searches for the
 * team and challenge buttons look inside the chosen one. CheckLeagueButton stores the daily
 * league, and Tick counts down to its end. Screens built elsewhere are reached through Use and
 * popups through PopupHandler, while handlers such as GoToShopMenu send an event and then change
 * the menu.
 */
#include "shell/home/home_menu.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/sound_effect_handler.h"
#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/manager/match_handler.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/header_ui.h"
#include "shell/home/home_links.h"
#include "shell/home/left_sidebar_ui.h"
#include "shell/home/offer_ui.h"
#include "shell/home/popups/promote_banner_ui.h"
#include "shell/home/popups/rating_popup_ui.h"
#include "shell/popups/msg_box.h"

namespace screens {
using core::GameAnalyticsHandler;
using core::Use;

namespace {

constexpr int kSecondLayout = 2;
constexpr int kTickEvery = 5;

bool GuideFinished() { return Use<match::Onboarding>().IsEnd(); }

}  // namespace

model::ProfileClass& HomeMenu::Profile() {
  if (!profile_) profile_ = &model::UserProfile();
  return *profile_;
}

// An order other than 2 means the first layout. Init tests the same value to switch the groups on
// and off, so the two conditions must stay alike.
engine::Node& HomeMenu::ShownMenus() const {
  return core::LiveOptions::Instance->UIData.homeMenuIconsOrder == kSecondLayout ? *Menus2 : *Menus1;
}

void HomeMenu::Init() {
  const bool second = core::LiveOptions::Instance->UIData.homeMenuIconsOrder == kSecondLayout;
  Menus2->SetActive(second);
  Menus1->SetActive(!second);
  // Searched anew on each Init, since the chosen layout may differ from last time. Either pointer
  // can end up null, hence the check before the alarm is set.
  MyTeam = ShownMenus().FindDescendant("MyTeam");
  MyTeamAlarm = MyTeam ? MyTeam->FindDescendant("alarm") : nullptr;

  const bool test = core::NewFolder::Instance->TEST;
  TestPanel->SetActive(test);
  if (test) {
    TestButton->SetText("Active Test:\n" + engine::Literal(fmt::format("\"{}\"", Profile().activeTest)));
    TimeScaleLabel->SetText(fmt::format("Time Scale: {}", world().TimeScale()));
  }

  core::Extention::SetLocalizedStringOrText(StartButtonText, "UiTable",
                                            core::LiveOptions::Instance->UIData.startButton);
  if (Logo) ChangeLogo();
  ShowTeamName();
  RefreshOffer();
  SetActive(true);
  if (HeaderUI* header = UiHandler::Instance->Header) {
    header->SetActive(true);
    // Refresh and not the header's Init, so that a count already heading for the profile's amount
    // can run to its end.
    header->Refresh();
  }
  CheckLeagueButton();
  InitBallBasket();
  if (MyTeamAlarm) MyTeamAlarm->SetActive(IsPlayerUpgradeAvailable());
  if (StoryButton) Use<HomeEvents>().InitStoryButton(*StoryButton);
  SetChallengeAlarm();
  LeftSidebar->Init();
  ShowAvatar();
}

void HomeMenu::ShowAvatar() {
  const model::TeamClass& team = Profile().team;
  model::PlayerPtr captain = team.GetPlayer(team.capitan);
  // When the captain is not found, the first player of the team stands in; without a player the
  // avatar is switched off.
  if (!captain && !team.playerCollection.empty()) captain = team.playerCollection.front();
  if (!captain) return Avatar->Deactive();
  Avatar->init(captain, team.homeKit, team.awayKit, true);
}

void HomeMenu::InitBallBasket() { BallBasket->Init(); }

// Unlike Refresh, this starts animated counters at 0, even if a count is already running.
void HomeMenu::InitHeader(bool animated) { UiHandler::Instance->Header->Init(animated); }

void HomeMenu::InitRatingCounters() { PopupHandler::Instance->RatingPopup->init(); }

void HomeMenu::ShowPromoteBanner(const std::vector<engine::ImagePtr>& pictures, engine::Action closed) {
  PopupHandler::Instance->PromoteBanner->Show(pictures, std::move(closed));
}

void HomeMenu::ShowOfferDetail() { Offer->Show(); }

void HomeMenu::ChangeLogo() { Logo->SetSprite(Catalogue().GetTeamLogo(Profile().team.logo)); }

void HomeMenu::ShowTeamName() { TeamName->SetText(engine::Literal(Profile().team.name)); }

void HomeMenu::RefreshOffer() {
  // Hidden first, so that an offer which has left the profile disappears. Of several offers only
  // the first is shown.
  Offer->Hide();
  const auto& offers = Profile().offer.OfferCollection;
  if (!offers.empty()) Offer->Init(offers.front());
}

bool HomeMenu::IsPlayerUpgradeAvailable() {
  // One player with a full card is enough; empty entries in the collection are skipped.
  return std::ranges::any_of(Profile().team.playerCollection,
                             [](const model::PlayerPtr& player) { return player && player->IsCardFull(); });
}

void HomeMenu::CollectChallenges() {
  // A filled list is kept, while an empty one is searched for again on the next call.
  if (!Challenge.empty()) return;
  ShownMenus().Visit([this](const engine::Node& node) {
    // Visit hands out const nodes, but the users of this list switch the buttons on and off, so
    // the const is cast away.
    if (node.Name() == "Challenge") Challenge.push_back(const_cast<engine::Node*>(&node));
  });
}

void HomeMenu::SetChallengeAlarm() {
  // Goes over the buttons gathered so far and does not search for them itself.
  for (engine::Node* button : Challenge) Use<HomeEvents>().SetChallengeAlarm(*button);
}

engine::Node* HomeMenu::GetChallengeUI() {
  CollectChallenges();
  if (Challenge.empty()) return nullptr;
  const auto off =
      std::ranges::find_if(Challenge, [](const engine::Node* button) { return !button->ActiveSelf(); });
  // A button that is off is handed out first. With two buttons, a caller that switches on what it
  // gets receives the first, then the second, and after that the first again.
  return off == Challenge.end() ? Challenge.front() : *off;
}

void HomeMenu::DeactiveChallengeUI() {
  CollectChallenges();
  for (engine::Node* button : Challenge) button->SetActive(false);
}

void HomeMenu::CheckLeagueButton() {
  const auto& leagues = Profile().league.leagueCollection;
  const bool shown = model::Meta().LeagueConfig.active && !leagues.empty();
  LeagueButton->SetActive(shown);
  // A hidden button also means a null DailyLeague, and that stops the countdown in Tick.
  DailyLeague = shown ? Profile().league.Get(model::kDailyLeague) : nullptr;
  const auto tier = DailyLeague ? model::Meta().LeagueConfig.GetLeague(*DailyLeague) : std::nullopt;
  // Without a matching tier the logo keeps its last picture.
  if (tier) LeagueLogo->SetSprite(Catalogue().GetLeagueLogo(tier->logo));
}

void HomeMenu::Update() {
  // Runs on frames 0, 5, 10 and so on, so the countdown text is not rewritten every frame.
  if (world().FrameCount() % kTickEvery == 0) Tick();
}

void HomeMenu::Tick() {
  if (!DailyLeague) return;
  // With an end time of 1000 and the clock at 940, 60 are left to show; from 1000 on, the fixed
  // end text takes over.
  const std::int64_t left = std::int64_t{DailyLeague->endTime} - core::UnixTimeCtrl::ins->Now_unix;
  if (left <= 0) return LeagueTimer->SetEntry("UiTable", "EndTime");
  if (LeagueTimer) LeagueTimer->SetText(core::Extention::ToTime(left));
}

void HomeMenu::Deactive() {
  SetActive(false);
  // The header goes off together with the home menu; Init switches both on again.
  if (HeaderUI* header = UiHandler::Instance->Header) header->SetActive(false);
}

bool HomeMenu::Tutorial() const { return match::MatchHandler::Instance->checkTuturialMatch(); }

// Drops the answer whether a menu opened. Play needs that answer and so calls HomeDestinations
// itself.
void HomeMenu::ShowLeagueMenu() { Use<HomeDestinations>().ShowLeagueMenu(); }

// Until the guide is finished, the button leads to the tutorial. After that the league menu comes
// first, and only if it does not open is a match looked for.
void HomeMenu::Play() {
  if (!GuideFinished()) {
    core::PlaySound(core::SoundEffects::StartGame);
    return match::MatchHandler::Instance->GetTeamForTutorial();
  }
  // Without a league menu the match is looked for at once.
  if (model::Meta().LeagueConfig.active && Use<HomeDestinations>().ShowLeagueMenu()) return;
  // Reached when leagues are off or ShowLeagueMenu answers false, as its default does.
  match::MatchHandler::Instance->FindMatch();
  core::PlaySound(core::SoundEffects::OpenPopup);
}

void HomeMenu::GoToLineUpMenu() {
  GameAnalyticsHandler::SendDirectEvent("Menu:LineUp");
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Lineup);
}

void HomeMenu::GoToClub() {
  // Returns before the event is sent, so a refused tap is not reported as a visit to the club.
  if (Tutorial()) return ShowMessage({"FirstEndOnboarding"});
  GameAnalyticsHandler::SendDirectEvent("Menu:Club");
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Club);
}

void HomeMenu::GoToShopMenu() {
  GameAnalyticsHandler::SendDirectEvent("Menu:Shop");
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Shop);
}

void HomeMenu::GoToLeaderBoard() {
  if (Tutorial()) return ShowMessage({"FirstEndOnboarding"});
  GameAnalyticsHandler::SendDirectEvent("Menu:Leader");
  Use<HomeDestinations>().ShowLeaderBoard();
}

void HomeMenu::GoToLeague() {
  // Only the profile's list decides here; CheckLeagueButton also asks whether the league config is
  // active.
  if (Profile().league.leagueCollection.empty()) return ShowMessage({"YouAreNotInAnyLeague"});
  GameAnalyticsHandler::SendDirectEvent("Menu:League");
  ShowLeagueMenu();
}

void HomeMenu::GoToProfile() {
  GameAnalyticsHandler::SendDirectEvent("Menu:Profile");
  UiHandler::Instance->ShowMenu(MenuNameEnum::Profile);
}

}  // namespace screens
