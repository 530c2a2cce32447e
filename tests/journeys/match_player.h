/// A person at the match's touch buttons: it sees which buttons show, taps the coach's box once it may,
/// chooses a serve's direction by its button and holds the action button until the power bar reaches a
/// chosen power. It notes the buttons on which the tutorial's hands point.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/graphics/box.h"
#include "match/game/game_handler.h"
#include "match/team/team_handler.h"
#include "match_view/controls/hud_power_bar.h"
#include "match_view/hud/hud_control.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"
#include "tools/drive/driver.h"

namespace test {

class MatchPlayer {
 public:
  explicit MatchPlayer(drive::Driver& game) : game_(game) {}

  /// The power, of 100, on the bar at which the action button is let go.
  float power = 62;
  /// The direction button tapped before each serve: "Left", "Right", "Center", "Back", or none.
  std::string aim;
  /// The buttons on which a hint hand came to point, in order.
  std::vector<std::string> hints;

  /// Waits until the match scene stands with both sides on court.
  void Join() {
    game_.RunUntil([] { return match::GameHandler::ins && match::GameHandler::ins->PlayerTeam; },
                   "the match");
  }

  /// One frame of play.
  void Play() {
    if (!match::GameHandler::ins || !screens::HUDControl::Instance)
      throw std::runtime_error("The match has gone: " +
                               screens::PopupHandler::Instance->MsgBox->Shown().description);
    match::GameHandler& match = *match::GameHandler::ins;
    NoteHands();
    if (aiming_) {
      aiming_ = false;
      game_.Release(kAimFinger);
    }
    engine::Node* action = game_.Find("HudCanvas/Action");
    // A bar that stands still has not taken the press, as when a new try begins under the finger.
    const float charged = Charged();
    stalled_ = charged == std::exchange(last_charge_, charged) ? stalled_ + 1 : 0;
    if (holding_ && (!action || charged >= power || stalled_ > kStalledFrames ||
                     State() == match::TeamHandler::AttakEnum::BLK)) {
      holding_ = false;
      game_.Release(kActionFinger);
    }
    if (engine::Node* box = game_.Find("TutorialDialogBox")) {
      if (match.world().RealTime() - screens::HUDControl::Instance->TutorialDialogBox->ShowTime > 0.4)
        game_.Tap(*box);
      return game_.Step();
    }
    if (State() != match::TeamHandler::AttakEnum::PSRV) aimed_ = false;
    if (!holding_ && action && ++waited_ > 3) {
      waited_ = 0;
      engine::Node* direction = aimed_ || aim.empty() ? nullptr : game_.Find("HudCanvas/" + aim);
      if (State() == match::TeamHandler::AttakEnum::PSRV && direction) {
        // The direction first, as a person's thumb would; the serve a few frames later.
        game_.PressAt(direction->CanvasBounds().Center(), kAimFinger);
        aiming_ = aimed_ = true;
      } else {
        holding_ = true;
        game_.PressAt(action->CanvasBounds().Center(), kActionFinger);
      }
    }
    game_.Step();
  }

  /// Plays until `done`, for at most that many seconds of the match's real clock.
  void PlayUntil(const std::function<bool()>& done, const std::string& what, double seconds = 240) {
    const double until = game_.world().RealTime() + seconds;
    while (!done()) {
      if (game_.world().RealTime() > until)
        throw std::runtime_error("The match never reached " + what + ": " + Describe());
      Play();
    }
  }

  std::string Describe() const {
    match::GameHandler& match = *match::GameHandler::ins;
    const screens::TutorialDialogBox* box = screens::HUDControl::Instance->TutorialDialogBox;
    return "scale " + std::to_string(match.world().TimeScale()) + " box " +
           (box && box->IsOpen() ? box->Description() : std::string("-")) + " action " +
           std::to_string(game_.Shows("HudCanvas/Action")) + " state " + engine::EnumName(State()) +
           " power " + std::to_string(Charged());
  }

 private:
  static constexpr int kAimFinger = 0;
  static constexpr int kActionFinger = 1;
  static constexpr int kStalledFrames = 15;

  static match::TeamHandler::AttakEnum State() { return match::GameHandler::ins->PlayerTeam->LastAttakEnum; }

  /// What the power bar shows.
  static float Charged() {
    const screens::HudPowerBar* bar = screens::HUDControl::Instance->HudPowerBar;
    return bar && bar->fillBar ? bar->fillBar->fill * 100 : 0;
  }

  /// Notes the button under each hand that has just come, or moved.
  void NoteHands() {
    for (auto& [name, at] : hands_) {
      const engine::Node* hand = game_.Find(name);

      const screens::TutorialHandUI* ui = hand ? hand->Get<screens::TutorialHandUI>() : nullptr;
      if (!ui || !ui->Finger) {
        at = {};
        continue;
      }
      const engine::Vec3 point = ui->Finger->Position();
      if (at == std::optional(point)) continue;
      // Noted once the button under it shows.
      for (const char* button : {"Action", "Risky", "Skill", "Left", "Right", "Center", "Back"}) {
        const engine::Node* shown = game_.Find(std::string("HudCanvas/") + button);
        if (!shown || glm::distance(screens::TutorialHandUI::CenterOf(*shown), point) >= 1) continue;
        hints.emplace_back(button);
        at = point;
      }
    }
  }

  drive::Driver& game_;
  bool holding_ = false;
  bool aiming_ = false;
  bool aimed_ = false;
  int waited_ = 0;
  int stalled_ = 0;
  float last_charge_ = 0;
  std::vector<std::pair<std::string, std::optional<engine::Vec3>>> hands_{{"HudCanvas/LeftHand", {}},
                                                                          {"HudCanvas/RightHand", {}}};
};

}  // namespace test
