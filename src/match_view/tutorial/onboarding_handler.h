/// The guide that leads a new user through the menus between and after the tutorial matches: the coach
/// explains the next thing to do, and a mask then leaves only the button that does it. The step is chosen
/// afresh from the number of won games, and from the profile and the screens, so that it resumes where it
/// was after a restart. It has ended for good once the user has won four matches; screens ask it before they
/// show what it would be in the way of.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "match/manager/match_links.h"
#include "match_view/assistant/assistant_handler.h"
#include "shell/startup/startup_links.h"
#include "squad/prematch/pre_match_popup_ui.h"

namespace screens {

class PlayerCardUI;

class OnboardingHandler : public engine::Component,
                          public match::Onboarding,
                          public GuideLinks,
                          public LineupAnalysis {
 public:
  static inline OnboardingHandler* Instance = nullptr;
  static constexpr int kWinsToEnd = 4;
  /// The cards that the player of slot OP holds after the first pack, enough to be led to the lineup.
  static constexpr int kCardsForLineup = 4;

  /// With `preRequest`, whether the guide is about to end: three won games are enough.
  static bool IsEnd(bool preRequest);
  bool IsEnd() const override { return IsEnd(false); }
  /// True when the guide has ended; otherwise it runs its next step.
  bool StartOnboarding() override;
  void EndMacth() override { HandleByMach(); }
  void HandleByMach();

  /// The first ball basket's pack box points at its `parent` button, whose action is `action`.
  void OpenPack(engine::Node& parent, std::function<void()> action);
  /// A pack has been opened and its popup closed.
  void EndPack();
  /// The lineup screen has been set up.
  void GoLineUp();
  /// A player info view has slid in for `card`.
  void GoPlayerInfoUI(PlayerCardUI& card);
  /// The league screen opened with the home ball basket full.
  void BallBasketIsFull();
  void MaskClick() {}

  std::vector<std::string> Analys(const model::TeamClass& team) override;

  AssistantHandler assistant;
  /// The full-basket hint has run in this run of the menu scene.
  bool IsShowBallBasketIsFull = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  /// One step: the coach's words (none for an empty key), then the mask over what `target` finds.
  struct Guide {
    int step = 0;
    std::string key;
    bool showEvent = true;
    std::function<engine::Node*()> target;
    std::function<void()> action;
    bool actionEvent = true;
    std::function<void()> then;
  };
  void Run(Guide guide);
  void Point(const Guide& guide);

  void Welcome();
  void BallBasket();
  void Continue();
  void OpenBallBasket();
  void League();
  void OpenBasketAgain();
  static int Wins();
};

}  // namespace screens
