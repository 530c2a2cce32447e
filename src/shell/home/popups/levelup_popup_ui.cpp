/*
 * Plays the level-up show: stars fly into the badge and shrink away, then the number turns over
 * while the badge swells. ShowPopup starts it afresh and keeps the action, which OkClick runs
 * before it hides the popup.
 */
#include "shell/home/popups/levelup_popup_ui.h"

#include "engine/ui/graphics/text.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {
namespace tween = engine::tween;
using engine::Node;

namespace {

constexpr float kFlight = 0.4f;
constexpr float kFirstDelay = 1;
constexpr float kStagger = 0.02f;
constexpr float kTurn = 0.4f;
constexpr float kSettle = 0.2f;
constexpr float kSwell = 1.2f;

}  // namespace

void LevelupPopupUI::ShowPopup(engine::Action action) {
  // Stops a run still going, whose callback could otherwise write its own number over the new one.
  sequence.Kill();
  SetActive(true);
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple);
  const int level = model::UserProfile().level;
  Level->SetText(std::to_string(level));
  // A finished run leaves the badge at 1.2 and the stars shrunk to nothing on top of it, so scales
  // and places are reset here and in the loop.
  Level->node().SetLocalScale(1);
  Xp->SetLocalScale(1);
  sequence = tween::Sequence(*this).Unscaled();
  const engine::Vec3 badge = Xp->Position();
  for (int k = 0; k < Stars->ChildCount(); ++k) {
    Node& star = Stars->Child(k).Child(0);
    star.SetLocalPosition(engine::Vec3(0));
    star.SetLocalScale(1);
    const float delay = k == 0 ? kFirstDelay : kStagger * static_cast<float>(k);
    const engine::Tween flight = tween::Move(star, badge, kFlight).SetDelay(delay);
    // Each star melts into the badge, so that the number stays readable.
    const engine::Tween melt = tween::Scale(star, 0, kFlight).SetDelay(delay).SetEase(engine::Ease::InQuad);
    // The first star opens the sequence and the others join it, so the flights overlap instead of
    // queuing.
    if (k == 0) {
      sequence.Append(flight).Join(melt);
    } else {
      sequence.Join(flight).Join(melt);
    }
  }
  Node& text = Level->node();
  // The text changes while its scale is 0, so the swap is not seen: level 7 shrinks away and 8
  // grows back.
  sequence.Append(tween::Scale(text, 0, kTurn))
      .AppendCallback([this, level] { Level->SetText(std::to_string(level + 1)); })
      .Append(tween::Scale(text, 1, kSettle))
      .Join(tween::Scale(*Xp, kSwell, kSettle));
  callBack = std::move(action);
}

void LevelupPopupUI::OkClick() {
  engine::Call(callBack);
  SetActive(false);
}

}  // namespace screens
