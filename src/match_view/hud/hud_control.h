/// The root of the match's screen layer: every panel that the match drives hangs under it, and the match
/// reaches it through its presentation outlets.
#pragma once

#include <optional>

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "match/view/hud_view.h"

namespace ui {
class Text;
}

namespace match {
class PlayerHandler;
}

namespace screens {

class CollectionController;
class CriticalShoot;
class GuideGameplay;
class HUDLogger;
class HudButtonManager;
class HudPowerBar;
class MatchEndUI;
class MsgBox;
class PlayerStaticsUI;
class ScoreboardUI;
class SubstitutionUI;
class TextMotiveUI;
class TutorialAction;
class TutorialDialogBox;
class VideoCheckUI;
class FadeUI;

class HUDControl : public engine::Component, public match::HudView {
 public:
  static inline HUDControl* Instance = nullptr;

  void changePlayerTopHeadActivation(bool activation) override;
  match::OverheadLabel* GetPlayerTopHead() override;
  void ShowCommentary(engine::Vec3 position, match::CommentaryText key) override;
  /// Where a verdict that pops up at `position` and rises by `rise` keeps clear of the panels up on screen:
  /// below every one that it would rise into.
  static engine::Vec3 ClearOf(engine::Vec3 position, engine::Vec2 size, float rise,
                              const std::vector<engine::Bounds>& panels);
  /// The panels that a verdict keeps clear of: the scoreboard, the coach's strip, a notice or banner.
  std::vector<engine::Bounds> PanelsInSight() const;
  void setdifficulty() override;
  void SetSkipButtonActive(bool active) override;
  void ShowIntro(std::string_view key) override;
  void HideIntro() override;
  void LogLine(std::string_view text) override;
  void ShowMatchDetails(const std::function<void()>& on_leave) override;

  void ShowPowerBar(match::PlayerHandler& player, float min_range = 0, float max_range = 0);
  void Skip();
  void SwithCamera();
  void Click() { IsClicked = true; }

  screens::CollectionController* CollectionController = nullptr;
  screens::MsgBox* MsgBox = nullptr;
  ui::Text* topTxt = nullptr;
  engine::Node* testPanel = nullptr;
  screens::TutorialDialogBox* TutorialDialogBox = nullptr;
  screens::TutorialAction* TutorialAction = nullptr;
  /// The panel of the tutorial's current-step text, hidden at the match end.
  engine::Node* TutorialStepPanel = nullptr;
  screens::GuideGameplay* GuideGameplay = nullptr;
  screens::HudPowerBar* HudPowerBar = nullptr;
  screens::SubstitutionUI* SubstitutionUI = nullptr;
  screens::HudButtonManager* HudButtonManager = nullptr;
  screens::HUDLogger* HUDLogger = nullptr;
  screens::ScoreboardUI* Scoreboard = nullptr;
  screens::MatchEndUI* MatchEnd = nullptr;
  screens::FadeUI* FadeUI = nullptr;
  engine::Node* ResumeButton = nullptr;
  screens::PlayerStaticsUI* PlayerStatics = nullptr;
  screens::VideoCheckUI* VideoCheck = nullptr;
  /// Where the floating action sprites go.
  engine::Node* Commentary = nullptr;
  /// A ring around the ball in play, so that it is found at once against the crowd.
  engine::Node* BallMarker = nullptr;
  screens::TextMotiveUI* TextMotiveUI = nullptr;
  engine::Node* SkipButtton = nullptr;
  ui::Text* Intro = nullptr;
  bool IsClicked = false;
  std::vector<screens::CriticalShoot*> PlayerTopHeadCollections;
  std::size_t index = 0;

 private:
  void Awake() override { Publish(Instance); }
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  /// The ball in play, on the canvas, as the gameplay camera sees it.
  std::optional<engine::Vec2> BallOnScreen() const;

  bool escape_held_ = false;
};

}  // namespace screens
