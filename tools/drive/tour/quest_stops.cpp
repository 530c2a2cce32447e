#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "events/liveops/challenge_response.h"
#include "events/quests/quest_ui.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/theme/parts.h"
#include "tools/drive/match_start.h"
#include "tools/drive/tour/tour.h"

namespace drive {

namespace {

/// The carnival that runs now, as the server dates it.
screens::ChallengePtr RunningCarnival() {
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  for (const screens::ChallengePtr& event :
       screens::ReadChallenges(core::NewFolder::Instance->RemoteConfig.GetKeyString("liveOps"))) {
    if (event->type == screens::ChallengeType::Carnival && event->startUnix <= now && now <= event->endUnix)
      return event;
  }
  return nullptr;
}

}  // namespace

// A carnival's days, each quest two steps on: collectable rows first, the days to come under their locks.
void TourQuests(Tour& tour) {
  tour.LaunchAtHome();
  const screens::ChallengePtr carnival = RunningCarnival();
  if (!carnival) return tour.errors.push_back("no carnival runs");
  engine::Node& frame = ui::Column(0)
                            .Named("QuestBoxFrame")
                            .Size(760, 600)
                            .Anchor(ui::kCenter)
                            .Padding({theme::kGap, theme::kGap})
                            .Background(theme::kPanel)
                            .Build(*screens::UiHandler::Instance->PopupLayer);
  auto& box = ui::Spawn<screens::ChallengeQuestBoxUI>(frame);
  box.Init(carnival);
  box.StartTask(box.ScrollToDay());
  tour.Snap("ChallengeQuestBoxUI", 2);
}

// The end of a won set, with a notice for each quest counter that the match moved.
void TourMatchEndQuests(Tour& tour) {
  tour.LaunchAtHome();
  StartMatchFromHome(tour);
  tour.RunUntil([&tour] { return tour.Shows("HudCanvas/Action") && !tour.Shows("Skip"); }, "the first rally",
                60);
  match::MatchClass& record = match::MatchHandler::Instance->Match;
  while (!record.IsSetEnd()) record.AddPoint(match::TeamNames::TeamA, match::PointDetail::Attack);
  record.AddSet();
  match::GameHandler::ins->EndGame();
  tour.Tap("MatchEndUI/Board/RewardBtn");
  tour.Await("MatchEndUI/Board/BackBtn");
  tour.Snap("QuestPopupUI", 2);
}

}  // namespace drive
