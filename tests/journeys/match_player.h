/// A person at the match's buttons: it sees which buttons show, taps the coach's box once it may, and holds
/// the action button to a chosen power. Until the touch panel is in the scene it makes the calls that the
/// buttons make, through the match controller's joystick entry points.
#pragma once

#include <string>
#include <vector>

#include "core/services/scenes_manager.h"
#include "engine/scene/world.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match/team/team_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/match_end/match_end_ui.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/msg_box.h"
#include "tools/drive/driver.h"

namespace test {

class MatchPlayer : public engine::Tracked, public match::ControlsView, public match::HudView {
 public:
  explicit MatchPlayer(drive::Driver& game) : game_(game) {}

  /// Plays the button that the match shows: the power at which the action button is let go, and the
  /// direction chosen before a serve.
  float power = 62;
  std::string aim;
  /// The hint hands that the match asked the buttons for.
  std::vector<std::string> hints;

  /// Waits for the scene and takes the place of the buttons.
  void Join() {
    game_.RunUntil([] { return match::GameHandler::ins != nullptr; }, "the match scene");
    match::GameHandler::ins->View.HudButtonManager.Attach(*this, *this);
    match::GameHandler::ins->View.HUDControl.Attach(*this, *this);
    game_.RunUntil([] { return match::GameHandler::ins->PlayerTeam != nullptr; }, "the match");
  }

  /// One frame of play.
  void Play() {
    if (!match::GameHandler::ins || !screens::HUDControl::Instance)
      throw std::runtime_error("The match has gone: " +
                               screens::PopupHandler::Instance->MsgBox->Shown().description);
    match::GameHandler& match = *match::GameHandler::ins;
    screens::TutorialDialogBox* box = screens::HUDControl::Instance->TutorialDialogBox;
    if (box && box->IsOpen()) {
      if (match.world().RealTime() - box->ShowTime > 0.4) game_.Tap("TutorialDialogBox");
      return game_.Step();
    }
    if (holding_) {
      const bool full = match.JoysticPressAmount >= power || !action_shown_;
      if (full || match.PlayerTeam->LastAttakEnum == match::TeamHandler::AttakEnum::BLK) {
        holding_ = false;
        match.ActionJoystickUp(match::button::kNormal);
      }
    } else if (action_shown_ && ++waited_ > 3) {
      waited_ = 0;
      if (!aim.empty() && match.PlayerTeam->LastAttakEnum == match::TeamHandler::AttakEnum::PSRV) {
        LastDirSelected = aim;
        match.UpdateTargetPos();
      }
      holding_ = true;
      match.ActionJoystickDown(match::button::kNormal);
    }
    game_.Step();
  }

  /// Plays until `done`, for at most that many seconds of the match's real clock.
  void PlayUntil(const std::function<bool()>& done, const std::string& what, double seconds = 240) {
    const double until = game_.world().RealTime() + seconds;
    while (!done()) {
      if (game_.world().RealTime() > until)
        throw std::runtime_error("The match never reached " + what + ": " + State());
      Play();
    }
  }

  std::string State() const {
    match::GameHandler& match = *match::GameHandler::ins;
    screens::TutorialDialogBox* box = screens::HUDControl::Instance->TutorialDialogBox;
    return "scale " + std::to_string(match.world().TimeScale()) + " box " +
           (box && box->IsOpen() ? box->Description() : std::string("-")) + " action " +
           std::to_string(action_shown_) + " state " + engine::EnumName(match.PlayerTeam->LastAttakEnum) +
           " power " + std::to_string(match.JoysticPressAmount);
  }

  void ChangeActionBtnStatus(bool act, bool /*btn2*/, match::PlayerHandler* /*player*/) override {
    action_shown_ = act;
  }
  void ChangeoJystickBtnStatus(bool st, bool btn2, match::PlayerHandler* player, float /*min*/,
                               float /*max*/) override {
    ChangeActionBtnStatus(st, btn2, player);
  }
  /// The HUD root's own opening of the match-end screen, without the panels that it hides.
  void ShowMatchDetails(const std::function<void()>& on_leave) override {
    screens::HUDControl::Instance->MatchEnd->Init(on_leave);
  }
  void HideTouchPanel() override { action_shown_ = false; }
  void HoldOnAction() override { hints.emplace_back("HoldOnAction"); }
  void ClickOnAction() override { hints.emplace_back("ClickOnAction"); }
  void ClickOnLeftBtn() override { hints.emplace_back("ClickOnLeftBtn"); }
  void ClickOnRightBtn() override { hints.emplace_back("ClickOnRightBtn"); }
  void ClickOnLeftPassBtn() override { hints.emplace_back("ClickOnLeftPassBtn"); }

 private:
  drive::Driver& game_;
  bool action_shown_ = false;
  bool holding_ = false;
  int waited_ = 0;
};

}  // namespace test
