/*
 * Answers the start-up, the home hub and the end of a match through one component, which registers
 * itself under four interfaces in Awake. It holds no state of its own: each call looks up the
 * handler, menu or popup concerned and passes the request on. Where that target is tested and
 * found absent, a query gives an empty or false answer, and the two start-up steps that carry a
 * `done` run it themselves.
 */
#include "events/event_links.h"

#include "engine/ui/controls/button.h"
#include "events/career/career_menu.h"
#include "events/career/take_prize_popup_ui.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "events/league/league_result_popup_ui.h"
#include "events/league/league_table.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "events/quests/quest_handler.h"
#include "events/social/social_media_popup_ui.h"
#include "events/stories/story_button_ui.h"
#include "events/stories/story_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {

// The same object is registered once for each interface, so callers can ask for the one they need
// without knowing this class.
void EventsLinks::Awake() {
  world().Provide<EventLinks>(*this, this);
  world().Provide<HomeEvents>(*this, this);
  world().Provide<HomeDestinations>(*this, this);
  world().Provide<match::LeagueTable>(*this, this);
}

void EventsLinks::InitQuests() {
  if (QuestHandler::instance) QuestHandler::instance->Init();
}

void EventsLinks::InitStories() {
  if (StoryHandler::instance) StoryHandler::instance->Init();
}

void EventsLinks::InitLiveOps() {
  if (LiveOpsHandler::Instance) LiveOpsHandler::Instance->Init();
}

std::vector<ComingChallenge> EventsLinks::ChallengeData() {
  std::vector<ComingChallenge> challenges;
  if (!LiveOpsHandler::Instance) return challenges;
  // Copies just the type's name and the two times, so the start-up needs no knowledge of the live
  // events' own types.
  for (const ChallengePtr& event : LiveOpsHandler::Instance->ChallengeData)
    challenges.push_back({engine::EnumName(event->type), event->startUnix, event->timeToShowUnix});
  return challenges;
}

void EventsLinks::ShowLeagueResult(engine::Action done) {
  // `done` is moved only on the branch that returns, so it is still whole for the call below.
  if (LeagueResultPopupUI* popup = PopupHandler::Instance->LeagueResultPopup)
    return popup->ShowPopup(std::move(done));
  engine::Call(done);
}

void EventsLinks::TakePrizes(engine::Action done) {
  if (TakePrizePopupUI* popup = UiHandler::Instance->TakePrizePopup) return popup->ShowPopup(std::move(done));
  // Without a popup nobody else would run `done`, and the caller would wait for it without end.
  engine::Call(done);
}

bool EventsLinks::AutoShowSocialMedia() {
  // A missing handler or popup counts as not shown, the same answer as when AutoShow itself says
  // no.
  SocialMediaPopupUI* popup = PopupHandler::Instance ? PopupHandler::Instance->SocialMediaPopup : nullptr;
  return popup && popup->AutoShow();
}

void EventsLinks::InitStoryButton(engine::Node& button) {
  // Can run again for the same button: the ring is spawned and the tap bound only the first time,
  // while Init refreshes the ring on every call.
  auto* ring = button.GetInChildren<StoryButtonUI>();
  if (!ring) {
    ring = &ui::Spawn<StoryButtonUI>(button);
    // The hub lays the button out; what a tap on it does is the stories' to say.
    auto* press = button.Get<ui::Button>();
    if (!press) press = &button.Add<ui::Button>();
    press->on_click = [ring] { ring->Click(); };
  }
  ring->Init();
}

void EventsLinks::SetChallengeAlarm(engine::Node& button) {
  if (auto* challenge = button.GetInChildren<ChallengeUI>()) challenge->SetAlarm();
}

bool EventsLinks::ShowLeagueMenu() {
  LeagueMenu* menu = UiHandler::Instance->LeagueMenu;
  // False means either that there is no league menu or that the menu itself answered no.
  return menu && menu->ShowLeagueMenu();
}

void EventsLinks::ShowSocialMedia() {
  if (SocialMediaPopupUI* popup = PopupHandler::Instance->SocialMediaPopup) popup->ShowPopup();
}

void EventsLinks::ShowLeaderBoard() {
  LeaderBoardPopupUI* popup = PopupHandler::Instance->LeaderBoardPopup;
  if (!popup) return;
  popup->ShowPopup();
  // Opening loads nothing; the first tab is today's board.
  popup->DayTab();
}

void EventsLinks::ShowCareer() {
  if (CareerMenu* menu = UiHandler::Instance->CareerMenu) menu->ShowMenu();
}

void EventsLinks::ShowAfterMatch(engine::Action on_close, engine::Action on_ranks_animated) {
  if (LeagueMenu* menu = UiHandler::Instance->LeagueMenu)
    menu->ShowAfterMatch(std::move(on_close), std::move(on_ranks_animated));
}

}  // namespace screens
