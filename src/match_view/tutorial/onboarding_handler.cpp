/*
 * Leads a new user through the menus one button at a time. HandleByMach turns the number of won
 * games into a step, while the pack, lineup, player info and league screens ask for theirs through
 * the public methods. Each step is a Guide that goes to Run, where the coach speaks, and then to
 * Point, where the mask is given a button and its action. The step reached is not stored: the
 * methods read the profile and the screens again, so a step has to check its own conditions. Start
 * must have filled in the coach and the mask, or Run drops the step.
 */
#include "match_view/tutorial/onboarding_handler.h"

#include "core/config/live_options.h"
#include "core/services/game_analytics_handler.h"
#include "engine/scene/world.h"
#include "events/league/league_result_popup_ui.h"
#include "events/league/league_table.h"
#include "match/manager/match_handler.h"
#include "match_view/assistant/assistant_analysor.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/home_menu.h"
#include "shell/home/popups/team_name_popup_ui.h"
#include "squad/cards/player_card_ui.h"
#include "squad/lineup/lineup_menu.h"
#include "squad/lineup/lineup_parts.h"
#include "squad/player_info/player_info_ui.h"

namespace screens {
using Emotion = AssistantCoach::Emotion;

namespace {

/// The lineup slot whose player the guide levels up: OP, fourth in the court's and the squad's order.
constexpr std::size_t kSlotOP = 3;

// Step 1 with "ShowMsg" is sent as "Onboarding:1-ShowMsg".
void Event(int step, const char* what) {
  core::GameAnalyticsHandler::SendEvent("Onboarding:" + std::to_string(step) + "-" + what);
}

// Null before the UI handler exists, so callers test the result before using it.
HomeMenu* Home() { return UiHandler::Instance ? UiHandler::Instance->HomeMenu : nullptr; }

engine::Node* PlayButton() { return Home() ? Home()->node().FindDescendant("Play") : nullptr; }

engine::Node* Basket() { return Home() && Home()->BallBasket ? &Home()->BallBasket->node() : nullptr; }

// Looks the menu up at the moment of the tap, since it may have gone after the step was set up.
void PlayFromHome() {
  if (Home()) Home()->Play();
}

void OpenHomeBasket() {
  if (Home() && Home()->BallBasket) Home()->BallBasket->OpenBasket();
}

/// The court card of slot OP, when the lineup shows one.
PlayerCardUI* CourtCardOP() {
  LineupMenu* lineup = UiHandler::Instance ? UiHandler::Instance->LineupMenu : nullptr;
  if (!lineup || !lineup->CourtLineup) return nullptr;
  const std::vector<PlayerCardUI*>& cards = lineup->CourtLineup->CardCollection;
  // The slot index is 3, so a lineup with three cards or fewer gives null.
  return cards.size() > kSlotOP ? cards[kSlotOP] : nullptr;
}

}  // namespace

bool OnboardingHandler::IsEnd(bool preRequest) {
  return Wins() >= (preRequest ? kWinsToEnd - 1 : kWinsToEnd);
}

// Read from the profile on each call, so a win counts as soon as the profile holds it.
int OnboardingHandler::Wins() { return model::UserProfile().userMetaData.gameWinCount; }

void OnboardingHandler::Awake() {
  Publish(Instance);
  world().Provide<match::Onboarding>(*this, this);
  world().Provide<GuideLinks>(*this, this);
  world().Provide<LineupAnalysis>(*this, this);
}

// Without a popup handler the assistant's pointers stay as they were; Run and Analys test them
// before use.
void OnboardingHandler::Start() {
  if (PopupHandler* popups = PopupHandler::Instance) {
    assistant.Coach = popups->AssistantCoach;
    assistant.Mask = popups->AssistantMask;
    assistant.Analysor = popups->AssistantAnalysor;
  }
}

// False says that the guide has not ended, not that a step is on screen: with three wins, a basket
// that is not full and too few cards, HandleByMach shows nothing.
bool OnboardingHandler::StartOnboarding() {
  if (IsEnd(false)) return true;
  HandleByMach();
  return false;
}

void OnboardingHandler::HandleByMach() {
  switch (Wins()) {
    case 0:
      // With this option on, the first match starts at once and the Welcome step is passed over.
      if (core::LiveOptions::Instance->UIData.tutorialAfterCreateAcount)
        return match::MatchHandler::Instance->GetTeamForTutorial();
      return Welcome();
    case 1: return BallBasket();
    case 2: return Continue();
    case 3:
      // A full basket goes first, because its pack supplies the cards that EndPack checks for.
      if (Home() && Home()->BallBasket && Home()->BallBasket->IsFull()) return OpenBallBasket();
      return EndPack();
    // With four wins IsEnd is already true, so StartOnboarding does not get here; the step is
    // reached by a direct call or through EndMacth. A league in the profile stops it from coming
    // back.
    case 4:
      if (model::UserProfile().league.leagueCollection.empty()) return League();
      return;
    default: return;
  }
}

// A step without a key goes straight to the mask, but still reports ShowMsg unless showEvent is
// off.
void OnboardingHandler::Run(Guide guide) {
  if (!assistant.Coach || !assistant.Mask) return;
  if (guide.showEvent) Event(guide.step, "ShowMsg");
  if (guide.key.empty()) return Point(guide);
  // Copied because the guide is moved into the callback within the same call, which could empty
  // its key before Explain reads it.
  const std::string key = guide.key;
  // Either of the coach's buttons goes on with the step.
  assistant.Coach->Explain(key, Emotion::Amazing, Guard([this, guide = std::move(guide)](bool /*ok*/) {
                             Event(guide.step, "ClickMsg");
                             Point(guide);
                           }));
}

// Without a target there is nothing to mask, so `then` follows at once; Continue and League work
// this way.
void OnboardingHandler::Point(const Guide& guide) {
  if (!guide.target) {
    if (guide.then) guide.then();
    return;
  }
  // A mask whose button is missing or has gone lets the step go; the road goes on as after the tap, but
  // only a tap is reported as the step's action.
  assistant.Mask->Init(guide.target(), guide.action, Guard([guide](bool tapped) {
                         if (tapped && guide.actionEvent) Event(guide.step, "Action");
                         if (guide.then) guide.then();
                       }));
}

void OnboardingHandler::Welcome() {
  Run({.step = 1, .key = "Welcome", .target = PlayButton, .action = PlayFromHome});
}

// Step numbers label the analytics events and are not win counts: this one runs after one win and
// reports step 3.
void OnboardingHandler::BallBasket() {
  Run({.step = 3, .key = "BallBasket", .target = PlayButton, .action = PlayFromHome});
}

void OnboardingHandler::Continue() {
  Run({.step = 4, .key = "Continue", .then = [] { PopupHandler::Instance->TeamNamePopup->ShowPopup({}); }});
}

void OnboardingHandler::OpenBallBasket() {
  Run({.step = 5, .key = "OpenBallBasket", .target = Basket, .action = OpenHomeBasket});
}

// The coach says nothing here and no ShowMsg is sent, so a tap on the pack's button is all that
// step 6 reports.
void OnboardingHandler::OpenPack(engine::Node& parent, std::function<void()> action) {
  engine::Ref<engine::Node> button = &parent;
  Run({.step = 6,
       .showEvent = false,
       .target = [button] { return button.get(); },
       .action = std::move(action)});
}

void OnboardingHandler::EndPack() {
  if (Wins() != kWinsToEnd - 1) return;
  const std::vector<model::PlayerPtr>& squad = model::UserProfile().team.playerCollection;
  // The size is tested first to keep the index in range. A squad of three stops here, as does a
  // fourth player with three cards; four cards let the step run.
  if (squad.size() <= kSlotOP || !squad[kSlotOP] || squad[kSlotOP]->card < kCardsForLineup) return;
  Run({.step = 7,
       .key = "OpenBallBasket2",
       .target = [] { return Home() ? Home()->MyTeam : nullptr; },
       .action =
           [] {
             if (Home()) Home()->GoToLineUpMenu();
           }});
}

// Second part of step 7: EndPack leads to the lineup, this leads to the card, and GoPlayerInfoUI
// leads to the button in the card's view.
void OnboardingHandler::GoLineUp() {
  PlayerCardUI* card = CourtCardOP();
  if (Wins() != kWinsToEnd - 1 || !card || !card->IsFull()) return;
  // The card may go before the mask or the tap asks for it, so both lambdas test the reference
  // again.
  engine::Ref<PlayerCardUI> shown = card;
  Run({.step = 7,
       .target = [shown] { return shown ? &shown->node() : nullptr; },
       .action =
           [shown] {
             if (shown) shown->Click();
           }});
}

void OnboardingHandler::GoPlayerInfoUI(PlayerCardUI& card) {
  if (!card.IsFull() || Wins() != kWinsToEnd - 1) return;
  LineupMenu* lineup = UiHandler::Instance ? UiHandler::Instance->LineupMenu : nullptr;
  if (!lineup) return;
  // The full-screen view comes last: it stands over a lineup panel that still holds the same card.
  PlayerInfoUI* view = nullptr;
  for (PlayerInfoUI* info : {lineup->CourtLineup->PlayerInfo, lineup->BenchLineup->PlayerInfo,
                             static_cast<PlayerInfoUI*>(UiHandler::Instance->PlayerInfo)})
    if (info && info->Card.get() == &card && info->node().ActiveInHierarchy()) view = info;
  // No visible view holds this card, so there is no button to point at.
  if (!view) return;
  engine::Ref<PlayerInfoUI> info = view;
  // A full card shows the level-up button in the add-card button's place; the mask goes on the one shown.
  Run({.step = 7,
       .showEvent = false,
       .target = [info]() -> engine::Node* {
         if (!info) return nullptr;
         return info->BtnAddCard->ActiveInHierarchy() ? info->BtnAddCard : info->BtnLevelUp;
       },
       .action =
           [info] {
             if (info) info->LevelUp();
           },
       .actionEvent = false});
}

// With no mask to report the tap, the popup's callback sends the Action event itself.
void OnboardingHandler::League() {
  Run({.step = 9, .key = "League", .then = [this] {
         PopupHandler::Instance->LeagueResultPopup->ShowPopup(Guard([] {
           Event(9, "Action");
           if (Home()) Home()->CheckLeagueButton();
         }));
       }});
}

// The flag is set before Run, so it holds even when Run drops the step for want of a coach or
// mask. OpenBasketAgain follows once the mask is done, tapped or not.
void OnboardingHandler::BallBasketIsFull() {
  IsShowBallBasketIsFull = true;
  Run({.step = 10,
       .key = "BallBasketIsFull",
       .target = []() -> engine::Node* {
         LeagueMenu* league = UiHandler::Instance ? UiHandler::Instance->LeagueMenu : nullptr;
         return league ? league->node().FindDescendant("Back") : nullptr;
       },
       .action =
           [] {
             if (LeagueMenu* league = UiHandler::Instance->LeagueMenu) league->Close();
           },
       .then = [this] { OpenBasketAgain(); }});
}

// The basket is looked up here, after the league screen's turn, and masked without further words.
void OnboardingHandler::OpenBasketAgain() {
  Run({.step = 11, .showEvent = false, .target = Basket, .action = OpenHomeBasket});
}

// Gives one name per note, in the analysor's order, and an empty list when there is no analysor.
std::vector<std::string> OnboardingHandler::Analys(const model::TeamClass& team) {
  std::vector<std::string> names;
  if (!assistant.Analysor) return names;
  for (const AssistantAnalysor::AnalysNote note : assistant.Analysor->Analys(team))
    names.push_back(AssistantAnalysor::NoteName(note));
  return names;
}

}  // namespace screens
