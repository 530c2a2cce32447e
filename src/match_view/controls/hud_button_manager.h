/// The touch layer through which the user plays the rally: the action, risky and skill buttons and the
/// direction buttons. It polls the input's named buttons every frame and tells the match controller.
#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "match/view/controls_view.h"

namespace ui {
class Text;
class Image;
class NamedButton;
}  // namespace ui

namespace screens {

class HintHand;

/// Along the bottom edge: how far in the direction pad reaches from the left, and the action and risky
/// buttons from the right. What stands between them hides no control.
inline constexpr float kPadReach = 432;
inline constexpr float kButtonsReach = 352;

class HudButtonManager : public engine::Component, public match::ControlsView {
 public:
  /// The indices of `ExtraBtn` and of `ActionlBtnLogo`.
  enum Extra { kRight, kLeft, kCenter, kBack };
  enum Logo { kServe, kSpike, kBlock, kPass };

  void ChangeActionBtnStatus(bool act, bool btn2, match::PlayerHandler* player) override;
  void ChangeoJystickBtnStatus(bool st, bool btn2, match::PlayerHandler* player, float min_range,
                               float max_range) override;
  void ChangeDirBtnStatus(bool act) override;
  void ChangeExtraBtnStatus(int index, bool act) override;
  void DisbleExtraBtn() override;
  void setSrvRiskTh(int in_percent) override;
  void setSrvRiskRage(int charge, int gain) override;
  void DeAciveRiskRage() override;
  void CahngeCanvasStatus(bool act) override;
  void HideTouchPanel() override { CahngeCanvasStatus(false); }

  /// Rewinds both hint tweens.
  void Restart();
  // The tutorial's hints.
  void HoldOnAction() override;
  void ClickOnAction() override;
  void HoldOnAction2() override;
  void ClickOnLeftBtn() override;
  void ClickOnRightBtn() override;
  void ClickOnLeftPassBtn() override;
  engine::Tween HoldActionSequence(engine::Node& button);
  engine::Tween ClickActionSequence(engine::Node& button);
  void swithActionBtn(int index);
  void EnableAllButtons() { ShowAllButtons(true); }
  void DisableAllButtons() { ShowAllButtons(false); }

  std::array<engine::Node*, 4> ExtraBtn{};
  /// Nothing uses it.
  engine::Node* CriticalBtn = nullptr;
  engine::Node* ActionlBtn = nullptr;
  engine::Node* ActionlBtn2 = nullptr;
  engine::Node* ActionlBtn3 = nullptr;
  engine::Node* ActionlBtnIco = nullptr;
  std::array<engine::Node*, 4> ActionlBtnLogo{};
  engine::Node* LeftBtn = nullptr;
  engine::Node* RightBtn = nullptr;
  engine::Node* CenterBtn = nullptr;
  engine::Node* canvas = nullptr;
  engine::Node* ActionlBtnSprite = nullptr;
  /// The tutorial's hands, when it has them: the left one serves the direction buttons.
  HintHand* LeftHand = nullptr;
  HintHand* RightHand = nullptr;
  engine::Tween actionButtonsSequence;
  engine::Tween leftButtonsSequence;
  bool RiskRageAcive = true;
  engine::Node* LastForeceBtn = nullptr;
  /// Set while a panel over the match has the keyboard: no key or action button reaches the match then.
  bool KeysHeld = false;

  // The risky button's parts.
  ui::Text* RiskIn = nullptr;
  ui::Text* RiskOut = nullptr;
  ui::Image* RiskBarFill = nullptr;
  ui::Text* RiskBarText = nullptr;
  ui::Text* RiskPoint = nullptr;
  engine::Node* RiskDim = nullptr;

 protected:
  void Start() override;
  void Update() override;

 private:
  void PollActions();
  /// Whether the button of that action is there to be pressed.
  bool Offers(int index) const;
  void PollDirections();
  void Choose(std::string_view direction);
  void StopLeftHint();
  void StopRightHint();
  void ShowAllButtons(bool shown);
  void SetRiskyPressable(bool pressable);
  static bool EnoughWins();

  /// The action presses that reached the match, by action index - 1.
  std::array<bool, 3> passed_presses_{};
};

ui::Element Layout(HudButtonManager& controls);

}  // namespace screens
