/// What the match asks of the touch controls; every default does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace match {

class PlayerHandler;

/// The values of `ControlsView::LastDirSelected`; it is empty while nothing is chosen.
namespace direction {
inline constexpr std::string_view kRight = "Right";
inline constexpr std::string_view kLeft = "Left";
inline constexpr std::string_view kCenter = "Center";
inline constexpr std::string_view kBack = "Back";
}  // namespace direction

/// The values of `BtnIndex`.
namespace button {
inline constexpr int kNormal = 1;
inline constexpr int kRisky = 2;
inline constexpr int kSkill = 3;
}  // namespace button

/// The action, risky and direction buttons.
class ControlsView {
 public:
  virtual ~ControlsView() = default;

  virtual void CahngeCanvasStatus(bool /*act*/) {}
  /// The whole on-screen panel goes away for good at the match end.
  virtual void HideTouchPanel() {}

  virtual void ChangeActionBtnStatus(bool /*act*/, bool /*btn2*/, PlayerHandler* /*player*/) {}
  virtual void ChangeoJystickBtnStatus(bool /*st*/, bool /*btn2*/, PlayerHandler* /*player*/,
                                       float /*min_range*/, float /*max_range*/) {}
  void ChangeJystickBtnStatus(bool st, PlayerHandler* player) {
    ChangeoJystickBtnStatus(st, false, player, 0, 0);
  }

  virtual void ChangeDirBtnStatus(bool /*act*/) {}
  virtual void ChangeExtraBtnStatus(int /*index*/, bool /*act*/) {}
  virtual void DisbleExtraBtn() {}

  virtual void setSrvRiskTh(int /*in_percent*/) {}
  virtual void setSrvRiskRage(int /*charge*/, int /*gain*/) {}
  virtual void DeAciveRiskRage() {}

  // The tutorial's hint hand, looping on one button until that button hides.
  virtual void HoldOnAction() {}
  /// On the risky serve button.
  virtual void HoldOnAction2() {}
  virtual void ClickOnAction() {}
  virtual void ClickOnLeftBtn() {}
  virtual void ClickOnRightBtn() {}
  /// On the left set-target button.
  virtual void ClickOnLeftPassBtn() {}

  /// Written by the controls at each direction press, and by the sides between touches.
  std::string LastDirSelected;
};

class PowerBarView {
 public:
  virtual ~PowerBarView() = default;

  /// `power` runs from 0 to 100.
  virtual void SyncBar(float /*power*/) {}
  virtual void ResetBar() {}
  virtual void DeActive() {}
};

/// The name and skill gauge over one player's head.
class OverheadLabel {
 public:
  virtual ~OverheadLabel() = default;

  virtual void SyncWithPlayer(PlayerHandler& /*player*/) {}
  /// Moves the label over its player and shows it.
  virtual void active() {}
  virtual void HideLabel() {}
  virtual void AddPoint(int /*point*/) {}
  virtual void refresh() {}
  /// Where a commentary badge for this player goes; handed to `HudView::ShowCommentary` unchanged.
  virtual engine::Vec3 LabelPosition() const { return engine::Vec3{0}; }
};

}  // namespace match
