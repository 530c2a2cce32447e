/// What the start-up and the home hub ask of the competitions and live events: one component answers all of
/// it, calling each feature's screen, so that no feature's answer can hide another's.
#pragma once

#include "engine/scene/component.h"
#include "match/manager/match_links.h"
#include "shell/home/home_links.h"
#include "shell/startup/startup_links.h"

namespace screens {

class EventsLinks : public engine::Component,
                    public EventLinks,
                    public HomeEvents,
                    public HomeDestinations,
                    public match::LeagueTable {
 public:
  // The start-up.
  void InitQuests() override;
  void InitStories() override;
  void InitLiveOps() override;
  std::vector<ComingChallenge> ChallengeData() override;
  void ShowLeagueResult(engine::Action done) override;
  void TakePrizes(engine::Action done) override;
  bool AutoShowSocialMedia() override;

  // The home hub.
  void InitStoryButton(engine::Node& button) override;
  void SetChallengeAlarm(engine::Node& button) override;
  bool ShowLeagueMenu() override;
  void ShowSocialMedia() override;
  void ShowLeaderBoard() override;
  void ShowCareer() override;

  // After a match.
  void ShowAfterMatch(engine::Action on_close, engine::Action on_ranks_animated) override;

 private:
  void Awake() override;
};

}  // namespace screens
