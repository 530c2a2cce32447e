#include "match_view/tutorial/tutorial_widgets.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "match/game/game_speed.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "shell/theme/theme.h"

namespace screens {

using engine::Ease;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr float kPopIn = 0.2f;
constexpr float kCaptionMove = 0.25f;
constexpr float kCaptionStay = 3;
constexpr float kTilt = 10;
constexpr float kTap = 0.25f;
constexpr float kTapRipple = 0.75f;
constexpr float kHoldRipple = 1.5f;
constexpr float kHoldPause = 0.5f;
constexpr float kPulse = 1.2f;
constexpr float kPulseTime = 0.5f;
constexpr float kWordGrowth = 3;
constexpr float kWordTime = 0.5f;

/// The coach's face for a sentence: he welcomes, explains, and is delighted when a lesson is done.
std::string CoachFace(const std::string& key) {
  if (key.starts_with("VeryGoodGoAhead")) return "coach/Amazing";
  if (key.ends_with("Welcome") || key == "IamMirel") return "coach/Welcome";
  if (key == "ReleseButton" || key == "MorePushButton") return "coach/Earnest";
  if (key == "AceStep") return "coach/Happy";
  return "coach/Think";
}

}  // namespace

void TutorialDialogBox::Show(const std::string& description, TutorialStep /*step*/, bool freezeTime,
                             bool unfreeze, int IconIndex, engine::Action on_close) {
  UnfreezeTime = unfreeze;
  ShowTime = world().RealTime();
  callback = std::move(on_close);
  description_ = description;
  if (TutorialCanvas) TutorialCanvas->SetActive(true);
  Text->SetEntry("MessageBoxTable", description);
  if (Coach) Coach->SetSprite(CoachFace(description));
  if (freezeTime) world().SetTimeScale(0);
  Popup->SetLocalScale(0);
  SetActive(true);
  tween::KillAll(*Popup);
  tween::Scale(*Popup, 1, kPopIn).Unscaled();
  ShowInco(IconIndex);
}

void TutorialDialogBox::ShowInco(int IconIndex) {
  for (engine::Node* icon : Icons) icon->SetActive(false);
  if (IconIndex < 0) return;
  engine::Node& icon = *Icons.at(static_cast<std::size_t>(IconIndex));
  icon.SetActive(true);
}

void TutorialDialogBox::Click() {
  if (!IsOpen() || world().RealTime() - ShowTime < kTapGuard) return;
  SetActive(false);
  if (TutorialCanvas) TutorialCanvas->SetActive(false);
  if (world().TimeScale() == 0 && UnfreezeTime) world().SetTimeScale(match::GameSpeed());
  engine::Call(callback);
}

bool TutorialDialogBox::ActionHeld(const engine::Input& input) {
  return std::ranges::any_of(kActionButtons, [&](std::string_view name) { return input.ButtonHeld(name); });
}

void TutorialDialogBox::Update() {
  const engine::Input& input = world().input();
  const bool pressed =
      input.KeyDown(engine::Key::Enter) ||
      std::ranges::any_of(kActionButtons, [&](std::string_view name) { return input.ButtonDown(name); });
  if (pressed) Click();
}

void TutorialStepUI::Init(int step, int maxStep, const std::string& key) {
  for (engine::Node* mark : {Step1, Step2, Step3}) mark->SetActive(false);
  Text->SetEntry("UiTable", key, {std::to_string(step), std::to_string(maxStep)});
  tween::KillAll(*TextArea);
  TextArea->SetPosition(TextHome);
  TextArea->SetLocalScale({1, 0, 1});
  if (Marks) {
    tween::KillAll(*Marks);
    Marks->frame().opacity = 1;
  }
  Step1->SetActive(step > 0);
  Step2->SetActive(step > 1);
  Step3->SetActive(step > 2);
  if (step > 2) return;
  // The marks just shown or hidden move the panel's rows: the caption goes to where its mark stands now.
  ui::Rebuild(node());
  engine::Node& next = *(step == 0 ? Step1 : step == 1 ? Step2 : Step3);
  // The caption keeps the game's clock, so a frozen game holds it, but a fold once begun ends on real time,
  // and the marks come back when it has ended: a lesson that stops play for its hint just as the caption
  // folds would otherwise hold it half folded, its words squashed, with the marks gone, while the hint waits.
  engine::Node& caption = *TextArea;
  engine::Node* marks = Marks;
  tween::Sequence(caption)
      .Append(tween::Scale(caption, Vec3(1), kCaptionMove))
      .Append(tween::Move(caption, next.Position(), kCaptionMove))
      .AppendInterval(kCaptionStay)
      .AppendCallback([&caption, marks] {
        tween::Scale(caption, Vec3(1, 0, 1), kCaptionMove).Unscaled().OnComplete([marks] {
          if (marks) tween::Opacity(*marks, 1, kCaptionMove).Unscaled();
        });
      });
  // The marks fade out while the caption opens below them, so that no socket shows half covered while the
  // caption slides over the row or narrows on it.
  if (marks) tween::Opacity(*marks, 0, kCaptionMove);
}

void TutorialStepUI::ChangeSkipBtnActivation(bool status) const { SkiBtn->SetActive(status); }

void TutorialStepUI::Skip() {
  if (TutorialHandler* lesson = TutorialHandler::Instance) lesson->Skip();
}

Vec3 TutorialHandUI::CenterOf(const engine::Node& button) {
  return button.TransformPoint(Vec3(button.LocalBounds().Center(), 0));
}

bool TutorialHandUI::Begin(Vec3 position) {
  SetActive(true);
  Sequence.Kill();
  Sequence = tween::Sequence(*this);
  if (!Hand || !Finger || !ClickPoint) return false;
  Finger->SetPosition(position);
  // The hand hangs from its fingertip; on a point too near the bottom of the screen for it, it comes down
  // from above.
  const bool from_above = position.y - Reach() < node().CanvasBounds().min.y;
  Finger->SetLocalEulerAngles({0, 0, from_above ? 180.0f : 0.0f});
  ClickPoint->SetPosition(position);
  ClickPoint->SetLocalScale(0);
  ClickPoint->Get<ui::Image>()->color.a = 1;
  Hand->SetLocalEulerAngles(Vec3(0));
  return true;
}

void TutorialHandUI::ShowClick(Vec3 position, bool isLeftHand, float /*delay*/) {
  if (!Begin(position)) return;
  const float turn = isLeftHand ? 180 : 0;
  Hand->SetLocalEulerAngles({0, turn, 0});
  ui::Image& ripple = *ClickPoint->Get<ui::Image>();
  Sequence.Append(tween::LocalRotate(*Hand, {0, turn, kTilt}, kTap))
      .Append(tween::LocalRotate(*Hand, {0, turn, 0}, kTap))
      .Join(tween::Scale(*ClickPoint, 1, kTapRipple).SetEase(Ease::OutQuad))
      .Join(tween::Fade(ripple, 0, kTapRipple).SetEase(Ease::OutQuad))
      .SetLoops(engine::kForever, engine::LoopType::Restart)
      .Unscaled();
}

void TutorialHandUI::ShowClickAndHold(Vec3 position, bool isLeftHand, float /*delay*/) {
  if (!Begin(position)) return;
  const float turn = isLeftHand ? 180 : 0;
  Hand->SetLocalEulerAngles({0, turn, 0});
  ui::Image& ripple = *ClickPoint->Get<ui::Image>();
  Sequence.Append(tween::LocalRotate(*Hand, {0, turn, kTilt}, kTap).SetEase(Ease::OutQuad))
      .Append(tween::Scale(*ClickPoint, 1, kHoldRipple).SetEase(Ease::OutQuad))
      .Join(tween::Fade(ripple, 0, kHoldRipple))
      .Append(tween::LocalRotate(*Hand, {0, turn, 0}, kTap))
      .AppendInterval(kHoldPause)
      .SetLoops(engine::kForever, engine::LoopType::Restart)
      .Unscaled();
}

float TutorialHandUI::Reach() const {
  if (!Hand || Hand->ChildCount() == 0) return 0;
  const engine::Node& picture = Hand->Child(0);
  return picture.Size().y * picture.frame().pivot.y;
}

void TutorialHandUI::Hide() {
  Sequence.Rewind();
  SetActive(false);
}

void TutorialAction::Show(TutorialStep /*step*/, const engine::Node& target, engine::Action on_tap) {
  SetActive(true);
  arrow->SetActive(true);
  arrow->SetPosition(target.Position());
  arrow->SetLocalScale(1);
  tween::KillAll(*arrow);
  tween::Scale(*arrow, kPulse, kPulseTime).SetLoops(engine::kForever, engine::LoopType::Yoyo);
  callback = std::move(on_tap);
  if (mycanvas) mycanvas->SetActive(true);
}

void TutorialAction::Click() {
  if (mycanvas) mycanvas->SetActive(false);
  tween::KillAll(*arrow);
  arrow->SetActive(false);
  engine::Call(callback);
}

void TxtMotivate::Start() {
  text_ = node().GetInChildren<ui::Text>();
  SetActive(false);
}

void TxtMotivate::Init(bool isSuccssed) {
  text_->SetEntry("UiTable", isSuccssed ? "Great" : "TryAgain");
  text_->SetStyle(text_->Style().Colored(isSuccssed ? theme::kGreen : theme::kRed));
  SetActive(true);
  node().SetLocalScale(1);
  tween::KillAll(node());
  tween::Scale(node(), kWordGrowth, kWordTime).OnComplete(Guard([this] { SetActive(false); }));
}

}  // namespace screens
