/// The home hub's doors to the trophy road and the leaderboards, and the start-up's prize step. Several
/// features answer parts of the same seams, so each passes what it does not answer to whoever answered the
/// seam before it; all of them live as long as the menu scene.
#pragma once

#include "shell/home/home_links.h"
#include "shell/startup/startup_links.h"

namespace screens {

class CareerDoors : public HomeDestinations {
 public:
  explicit CareerDoors(HomeDestinations* earlier) : earlier_(earlier) {}

  bool ShowLeagueMenu() override { return earlier_ != nullptr && earlier_->ShowLeagueMenu(); }
  void ShowLeaderBoard() override;
  void ShowCareer() override;
  void ShowSocialMedia() override {
    if (earlier_ != nullptr) earlier_->ShowSocialMedia();
  }

 private:
  HomeDestinations* earlier_;
};

class PrizeStep : public EventLinks {
 public:
  explicit PrizeStep(EventLinks* earlier) : earlier_(earlier ? earlier : &none_) {}

  void InitQuests() override { earlier_->InitQuests(); }
  void InitLiveOps() override { earlier_->InitLiveOps(); }
  void InitStories() override { earlier_->InitStories(); }
  std::vector<ComingChallenge> ChallengeData() override { return earlier_->ChallengeData(); }
  void ShowLeagueResult(engine::Action done) override { earlier_->ShowLeagueResult(std::move(done)); }
  void TakePrizes(engine::Action done) override;
  bool AutoShowSocialMedia() override { return earlier_->AutoShowSocialMedia(); }

 private:
  EventLinks none_;
  EventLinks* earlier_;
};

}  // namespace screens
