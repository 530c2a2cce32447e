/*
 * Polls the named buttons and the arrow keys each frame and passes the presses on to
 * `match::GameHandler`, while the match calls back to choose which buttons show. `Layout` has to
 * bind the nodes before `Start`, which takes the direction buttons from `ExtraBtn`. A press counts
 * only if its button is on offer, so the state set by the show and charge methods also decides
 * what the polling lets through. Tutorial hints pair a looping swell of a button with a hand, and
 * both stop when the user presses or the buttons go away.
 */
#include "match_view/controls/hud_button_manager.h"

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/game/game_event_system.h"
#include "match/game/game_handler.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match_view/controls/hint_hand.h"
#include "match_view/hud/hud_control.h"
#include "model/profile/profile_handler.h"

namespace screens {
using engine::Key;
using State = match::TeamHandler::AttakEnum;

namespace {

// The risky shot waits until the user has learnt the game.
constexpr int kWinsForRisky = 4;
constexpr float kHintSwell = 1.3f;
// Length of one swell or shrink, and also of the rests in the hint loops.
constexpr float kHintStep = 0.25f;

struct ActionName {
  const char* name;
  int index;
};
// An index less one is the slot in `passed_presses_`, so the indices have to stay within 1 to 3.
constexpr ActionName kActions[] = {
    {"Fire1", match::button::kNormal}, {"Fire2", match::button::kRisky}, {"Fire3", match::button::kSkill}};

// Accepts null, so a button that the layout does not bind is skipped.
void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

}  // namespace

void HudButtonManager::Start() {
  // These name the same nodes as the `ExtraBtn` slots, so showing or hiding through either affects
  // both.
  LeftBtn = ExtraBtn[kLeft];
  RightBtn = ExtraBtn[kRight];
  CenterBtn = ExtraBtn[kCenter];
  LastForeceBtn = nullptr;
  if (match::GameEventSystem::instance)
    match::GameEventSystem::instance->OnGameInited.Subscribe(*this, [this] { Restart(); });
}

void HudButtonManager::Update() {
  if (!match::GameHandler::ins || KeysHeld) return;
  PollActions();
  PollDirections();
}

void HudButtonManager::PollActions() {
  const engine::Input& input = world().input();
  for (const ActionName& action : kActions) {
    bool& passed = passed_presses_[static_cast<std::size_t>(action.index - 1)];
    // A refused press leaves `passed` false, so its release is dropped as well. An accepted one
    // sets it, and the release clears it again: the match gets one up for each down, even if the
    // button was hidden in between.
    if (input.ButtonDown(action.name)) {
      // A key presses no more than a finger could; its release goes with the press it belongs to.
      if (!Offers(action.index)) continue;
      passed = true;
      StopRightHint();
      match::GameHandler::ins->ActionJoystickDown(action.index);
    } else if (input.ButtonUp(action.name) && std::exchange(passed, false)) {
      match::GameHandler::ins->ActionJoystickUp(action.index);
    }
  }
}

bool HudButtonManager::Offers(int index) const {
  // Tests the whole chain of parents, so a hidden canvas also withdraws the risky and skill
  // buttons.
  const auto shown = [](const engine::Node* button) { return button && button->ActiveInHierarchy(); };
  if (index == match::button::kSkill) return shown(ActionlBtn3);
  // The normal action is on offer even while its button is hidden.
  if (index != match::button::kRisky) return true;
  const auto* button = shown(ActionlBtn2) ? ActionlBtn2->GetInChildren<ui::NamedButton>() : nullptr;
  // `bound` is what `SetRiskyPressable` switches, so a key cannot fire the risky shot before its
  // meter is full.
  return button && button->bound && button->interactable;
}

// The first half heeds the button that a hint forces; the last chain does not. The arrow keys
// follow the view of the court and not their own names: Down is right, Up is left, Left is centre
// and Right is back.
void HudButtonManager::PollDirections() {
  namespace dir = match::direction;
  const engine::Input& input = world().input();
  const bool free = LastForeceBtn == nullptr;
  if ((input.ButtonDown("R") || input.KeyDown(Key::Down)) && (free || LastForeceBtn == RightBtn)) {
    Choose(dir::kRight);
    StopLeftHint();
  }
  if ((input.ButtonDown("L") || input.KeyDown(Key::Up)) && (free || LastForeceBtn == LeftBtn)) {
    Choose(dir::kLeft);
    StopLeftHint();
  }
  if ((input.ButtonDown("C") || input.KeyDown(Key::Left)) && (free || LastForeceBtn == LeftBtn))
    Choose(dir::kCenter);
  if (input.ButtonDown("B") || input.KeyDown(Key::Right)) {
    if (free || LastForeceBtn == LeftBtn) Choose(dir::kBack);
  } else if (input.ButtonDown("Btn2") || input.ButtonDown("Btn1")) {
    engine::Node* pressed = ExtraBtn[input.ButtonDown("Btn2") ? kLeft : kRight];
    if (pressed) engine::tween::KillAll(*pressed);
    // The hint may have left the button part-way through its swell.
    if (pressed) pressed->SetLocalScale(1);
    StopLeftHint();
  }
  // The pass targets answer whatever a hint forces.
  if (input.ButtonDown("Btn1") || input.KeyDown(Key::Down)) {
    // This chain runs last and takes one direction, so with several pressed in a frame the order
    // right, left, centre, back decides.
    Choose(dir::kRight);
  } else if (input.ButtonDown("Btn2") || input.KeyDown(Key::Up)) {
    Choose(dir::kLeft);
  } else if (input.ButtonDown("Btn3") || input.KeyDown(Key::Left)) {
    Choose(dir::kCenter);
  } else if (input.ButtonDown("Btn4") || input.KeyDown(Key::Right)) {
    Choose(dir::kBack);
  }
}

void HudButtonManager::Choose(std::string_view direction) {
  // Stored before the call, so that the new direction is in place when the match works out its
  // target.
  LastDirSelected = direction;
  match::GameHandler::ins->UpdateTargetPos();
}

void HudButtonManager::StopLeftHint() {
  leftButtonsSequence.Rewind();
  if (LeftHand) LeftHand->HideHand();
}

void HudButtonManager::StopRightHint() {
  actionButtonsSequence.Rewind();
  if (RightHand) RightHand->HideHand();
}

bool HudButtonManager::EnoughWins() {
  // Three wins are too few, the fourth unlocks it.
  return model::UserProfile().userMetaData.gameWinCount >= kWinsForRisky;
}

// Needs a live `GameHandler`. Each call first puts the match back on the normal action, so a risky
// or skill choice does not carry over to the next turn.
void HudButtonManager::ChangeActionBtnStatus(bool act, bool /*btn2*/, match::PlayerHandler* player) {
  match::GameHandler& game = *match::GameHandler::ins;
  game.BtnIndex = match::button::kNormal;
  if (game.PlayerTeam) game.PlayerTeam->BtnIndex = match::button::kNormal;
  swithActionBtn(0);
  Show(ActionlBtn, act);
  Show(ActionlBtn3, false);
  // Does not depend on `act`: the risky button may show while the main one is hidden.
  Show(ActionlBtn2, RiskRageAcive && EnoughWins());
  if (player && player->ActionButton3Skill) Show(ActionlBtn3, true);
  // The logos may keep their old state here, as the button that holds them is hidden.
  if (!act) return;
  for (engine::Node* logo : ActionlBtnLogo) Show(logo, false);
  // Without a player the state is one that shows no logo.
  const State state = player ? player->TeamHandler->LastAttakEnum : State::PRSV;
  const bool attacking = state == State::PSRV || state == State::SRV || state == State::SPK;
  // With a full skill, SPK shows the critical icon in place of the Spike logo, while BLK still
  // shows Block.
  const bool critical = attacking && player && player->isSkillFull();
  Show(ActionlBtnIco, critical);
  if (critical) return;
  switch (state) {
    case State::PSRV:
    case State::SRV: Show(ActionlBtnLogo[kServe], true); break;
    case State::SPK: Show(ActionlBtnLogo[kSpike], true); break;
    case State::BLK: Show(ActionlBtnLogo[kBlock], true); break;
    case State::PASS: Show(ActionlBtnLogo[kPass], true); break;
    case State::PRSV:
    case State::RSV: break;
  }
}

void HudButtonManager::ChangeoJystickBtnStatus(bool st, bool btn2, match::PlayerHandler* player,
                                               float min_range, float max_range) {
  ChangeActionBtnStatus(st, btn2, player);
  // The bar is for a player whom the user controls; for the computer's side, or with the buttons
  // off, it is put away.
  if (!st || !player || player->TeamHandler->ComputerPlays()) {
    match::GameHandler::ins->View.HudPowerBar->DeActive();
  } else if (HUDControl::Instance) {
    HUDControl::Instance->ShowPowerBar(*player, min_range, max_range);
  }
}

void HudButtonManager::ChangeDirBtnStatus(bool act) {
  // Back is not among these; `ChangeExtraBtnStatus` and `DisbleExtraBtn` reach it.
  for (engine::Node* button : {LeftBtn, RightBtn, CenterBtn}) Show(button, act);
  if (!act) StopLeftHint();
}

void HudButtonManager::ChangeExtraBtnStatus(int index, bool act) {
  // Has to come before the cast, which would turn a negative index into a huge one.
  if (index < 0 || index >= static_cast<int>(ExtraBtn.size())) return;
  Show(ExtraBtn[static_cast<std::size_t>(index)], act);
  if (!act) StopLeftHint();
}

void HudButtonManager::DisbleExtraBtn() {
  for (engine::Node* button : ExtraBtn) Show(button, false);
  StopLeftHint();
}

void HudButtonManager::setSrvRiskTh(int in_percent) {
  // The two always add up to 100: 70 gives "70%" in and "30%" out.
  if (RiskIn) RiskIn->SetText(fmt::format("{}%", in_percent));
  if (RiskOut) RiskOut->SetText(fmt::format("{}%", 100 - in_percent));
}

void HudButtonManager::setSrvRiskRage(int charge, int gain) {
  // Until the shot is unlocked, the meter and the button's pressable state stay untouched.
  if (!EnoughWins()) return;
  match::GameHandler& game = *match::GameHandler::ins;
  const int rage = game.TeamA->riskySoot.rage;
  // A meter of no size is always full.
  const float fill = rage > 0 ? std::min(1.0f, static_cast<float>(charge) / static_cast<float>(rage)) : 1;
  // The fill stops at 1 but the text does not: a charge of 5 with a rage of 4 fills the ring and
  // reads "5/4".
  if (RiskBarFill) RiskBarFill->fill = fill;
  if (RiskBarText) RiskBarText->SetText(engine::LeftToRight(fmt::format("{}/{}", charge, rage)));
  if (gain > 0 && RiskPoint) {
    RiskPoint->SetText(engine::LeftToRight(fmt::format("+{}", gain)));
    RiskPoint->color.a = 0;
    // Two gains in quick succession would otherwise have two fades working on the same colour.
    engine::tween::KillAll(*RiskPoint);
    engine::tween::Sequence(*RiskPoint)
        .Append(engine::tween::Fade(*RiskPoint, 1, 0.2f))
        .AppendInterval(0.5f)
        .Append(engine::tween::Fade(*RiskPoint, 0, 0.2f));
  }
  // Agrees with the fill for a meter of no size: a charge of 0 with a rage of 0 is full.
  const bool full = charge >= rage;
  SetRiskyPressable(full);
  if (full && game.TeamA->LastAttakEnum == State::PSRV) game.View.TutorialHandler->AceStep();
}

void HudButtonManager::SetRiskyPressable(bool pressable) {
  if (ActionlBtn2) {
    // `Offers` reads this flag, so it holds for keys as well as for touches.
    if (auto* button = ActionlBtn2->GetInChildren<ui::NamedButton>()) button->bound = pressable;
  }
  Show(RiskDim, !pressable);
}

void HudButtonManager::DeAciveRiskRage() {
  // Hiding alone would not last: the next `ChangeActionBtnStatus` would show the button again.
  RiskRageAcive = false;
  Show(ActionlBtn2, false);
}

void HudButtonManager::CahngeCanvasStatus(bool act) { Show(canvas, act); }

void HudButtonManager::Restart() {
  actionButtonsSequence.Rewind();
  leftButtonsSequence.Rewind();
}

engine::Tween HudButtonManager::HoldActionSequence(engine::Node& button) {
  using engine::Ease;
  // One loop takes 2.5 seconds, with the button held large for 1.25 of them. Unscaled, so it keeps
  // its pace when game time is slowed or stopped.
  return engine::tween::Sequence(button)
      .AppendInterval(kHintStep)
      .Append(engine::tween::Scale(button, kHintSwell, kHintStep).SetEase(Ease::OutQuad))
      .AppendInterval(1.25f)
      .Append(engine::tween::Scale(button, 1, kHintStep).SetEase(Ease::OutQuad))
      .AppendInterval(0.5f)
      .SetLoops(engine::kForever)
      .Unscaled();
}

engine::Tween HudButtonManager::ClickActionSequence(engine::Node& button) {
  using engine::Ease;
  // One loop takes a second: rest, swell, shrink and rest, 0.25 each.
  return engine::tween::Sequence(button)
      .AppendInterval(kHintStep)
      .Append(engine::tween::Scale(button, kHintSwell, kHintStep).SetEase(Ease::OutQuad))
      .Append(engine::tween::Scale(button, 1, kHintStep).SetEase(Ease::OutQuad))
      .AppendInterval(kHintStep)
      .SetLoops(engine::kForever)
      .Unscaled();
}

void HudButtonManager::HoldOnAction() {
  // An earlier hint may have left the button swollen, and the new loop should start from its
  // normal size.
  ActionlBtn->SetLocalScale(1);
  if (RightHand) RightHand->ShowHold(*ActionlBtn);
  actionButtonsSequence = HoldActionSequence(*ActionlBtn);
}

void HudButtonManager::ClickOnAction() {
  ActionlBtn->SetLocalScale(1);
  if (RightHand) RightHand->ShowTap(*ActionlBtn);
  actionButtonsSequence = ClickActionSequence(*ActionlBtn);
}

void HudButtonManager::HoldOnAction2() {
  ActionlBtn2->SetLocalScale(1);
  // Despite the method's name this hint is a tap, for hand and button alike.
  if (RightHand) RightHand->ShowTap(*ActionlBtn2);
  actionButtonsSequence = ClickActionSequence(*ActionlBtn2);
}

void HudButtonManager::ClickOnLeftBtn() {
  // From here the first half of `PollDirections` turns down the directions that do not go with
  // this button.
  LastForeceBtn = LeftBtn;
  LeftBtn->SetLocalScale(1);
  if (LeftHand) LeftHand->ShowTap(*LeftBtn);
  leftButtonsSequence = ClickActionSequence(*LeftBtn);
}

void HudButtonManager::ClickOnRightBtn() {
  LastForeceBtn = RightBtn;
  RightBtn->SetLocalScale(1);
  if (LeftHand) LeftHand->ShowTap(*RightBtn);
  leftButtonsSequence = ClickActionSequence(*RightBtn);
}

// Unlike `ClickOnLeftBtn`, this leaves `LastForeceBtn` alone, so it points at the button without
// forcing it.
void HudButtonManager::ClickOnLeftPassBtn() {
  engine::Node& pass = *ExtraBtn[kLeft];
  pass.SetLocalScale(1);
  if (LeftHand) LeftHand->ShowTap(pass);
  leftButtonsSequence = ClickActionSequence(pass);
}

// Index 1 shows the alternative face, and any other hides it; `ChangeActionBtnStatus` resets it
// with 0.
void HudButtonManager::swithActionBtn(int index) { Show(ActionlBtnSprite, index == 1); }

void HudButtonManager::ShowAllButtons(bool shown) {
  // Leaves out the skill and Back buttons, and shows the risky one without asking for wins or
  // `RiskRageAcive`.
  for (engine::Node* button : {ActionlBtn, ActionlBtn2, LeftBtn, RightBtn, CenterBtn}) Show(button, shown);
}

}  // namespace screens
