/// The root of the match's screen layer: every panel that the match drives hangs under it, and the match
/// reaches it through its presentation outlets.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "match/view/hud_view.h"

namespace ui {
class Text;
}

namespace screens {

class CollectionController;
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

  screens::CollectionController* CollectionController = nullptr;
  screens::MsgBox* MsgBox = nullptr;
  ui::Text* topTxt = nullptr;
  engine::Node* testPanel = nullptr;
  screens::TutorialDialogBox* TutorialDialogBox = nullptr;
  screens::TutorialAction* TutorialAction = nullptr;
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
  screens::TextMotiveUI* TextMotiveUI = nullptr;
  engine::Node* SkipButtton = nullptr;
  ui::Text* Intro = nullptr;

 private:
  void Awake() override { Publish(Instance); }
};

}  // namespace screens
