#include <chrono>

#include "engine/ui/controls/scroll_view.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "events/quests/quest_ui.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/match_start.h"
#include "tools/drive/tour/tour.h"

namespace drive {

namespace {

/// The home button of the carnival that runs now.
screens::ChallengeUI* CarnivalButton() {
  for (screens::ChallengeUI* button : screens::LiveOpsHandler::Instance->ChallengeUICollection) {
    if (button->Challenge && button->Challenge->type == screens::ChallengeType::Carnival &&
        button->State == screens::ChallengeUI::ChallengeState::InProgress)
      return button;
  }
  return nullptr;
}

/// Opens the box of the carnival that runs now from its home button; none when no carnival runs.
screens::ChallengeQuestBoxUI* OpenCarnivalBox(Tour& tour, float settle_seconds) {
  screens::ChallengeUI* button = CarnivalButton();
  if (!button) return nullptr;
  tour.Tap(button->node());
  tour.Await("ChallengeMenu/ChallengeQuestBox/ChallengeQuestBoxUI");
  tour.Run(settle_seconds);
  return screens::UiHandler::Instance->ChallengeMenu->ChallengeQuestBox
      ->GetInChildren<screens::ChallengeQuestBoxUI>();
}

}  // namespace

// A carnival's days from its home button, each quest two steps on: collectable rows first; then one prize
// collected, with its points flying to the counter; then the next day, under its lock.
void TourQuests(Tour& tour) {
  tour.LaunchAtHome();
  // The carnival menu's own stop shows it as it opens; here the list's scroll to the running day ends.
  screens::ChallengeQuestBoxUI* opening = OpenCarnivalBox(tour, 2);
  if (!opening) return tour.errors.push_back("no carnival runs");
  screens::ChallengeQuestBoxUI& box = *opening;
  tour.Tap(*box.Days.at(0)->Rows.at(0)->CollectButton);
  tour.Await("PackPopupUI");
  for (int opened = 0; opened < 4 && tour.Shows("PackPopupUI"); ++opened) {
    if (tour.Shows("PackPopupUI/Skip")) tour.Tap("PackPopupUI/Skip");
    tour.Tap("PackPopupUI/Tap");
    tour.Run(1);
  }
  tour.AwaitGone("PackPopupUI");
  tour.Snap("QuestConditionUI_Collected", 0.6f);

  // The first quest of the day done to its last step, as the profile would hold it: under its cover, last.
  screens::QuestUI& today = *box.Days.at(0);
  const screens::QuestClass& first = today.QuestCollection->quests.at(0);
  model::UserQuestClass done{.quest_id = today.QuestCollection->id, .progress = {}, .take = {}};
  done.progress[first.condition] = first.steps.back().target;
  for (const screens::QuestStep& step : first.steps) done.take.push_back(step.id);
  model::UserProfile().quest.Update({done});
  box.Init(box.Challenge);
  tour.Step();
  auto& list = *box.QuestCollection->Parent()->Get<ui::ScrollView>();
  list.SetOffset(list.OffsetOf(today.Rows.at(0)->node()));
  tour.Snap("QuestConditionUI_Done", 1);

  // The day after the running one, brought into view.
  for (std::size_t i = 0; i + 1 < box.Days.size(); ++i) {
    const screens::QuestCollection& day = *box.Days[i]->QuestCollection;
    const int now = screens::ChallengeServerNow();
    if (day.startUnix < now && now < day.endUnix) {
      auto& view = *box.QuestCollection->Parent()->Get<ui::ScrollView>();
      const engine::Node& next = box.Days[i + 1]->node();
      const engine::Vec3 centre = next.TransformPoint(engine::Vec3(next.LocalBounds().Center(), 0));
      const float below = view.node().LocalBounds().Center().y - view.node().InverseTransformPoint(centre).y;
      view.SetOffset(view.Offset() + below + (view.node().Size().y - next.Size().y) / 2);
      break;
    }
  }
  tour.Snap("QuestUI_Locked", 2);

  // A day on, the box as it opens on the carnival's second day: the list has moved to the day that runs
  // now, and is drawn back to show the first one over it, ended.
  tour.Tap("ChallengeMenu/TopBar/Back");
  tour.SkipTime(std::chrono::hours(24));
  // The day also ends a league season, whose result would come first; the league route shows it.
  tour.PatchConfig("leagueConfig", R"({"active": false})");
  tour.LaunchPastSplash();
  screens::ChallengeQuestBoxUI* later = OpenCarnivalBox(tour, 1.5f);
  if (!later) return tour.errors.push_back("no carnival runs a day on");
  screens::ChallengeQuestBoxUI& opened = *later;
  auto& days = *opened.QuestCollection->Parent()->Get<ui::ScrollView>();
  // At rest where the box puts the running day: its top at the window's top, on one of the list's stops.
  if (opened.Days.size() > 1) {
    const float second = days.OffsetOf(opened.Days[1]->node());
    float shown = 0;
    for (const float stop : opened.RowStops())
      if (stop <= second + 1) shown = stop;
    days.SetOffset(shown);
  }
  tour.Snap("ChallengeQuestBoxUI", 1);
}

// The end of a won set, with a notice for each quest counter that the match moved.
void TourMatchEndQuests(Tour& tour) {
  tour.LaunchAtHome();
  WinASetFromHome(tour);
  tour.Tap("MatchEndUI/Board/RewardBtn");
  tour.Await("MatchEndUI/Board/BackBtn");
  tour.Snap("QuestPopupUI", 2);
}

}  // namespace drive
