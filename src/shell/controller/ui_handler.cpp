/*
 * Opens and closes popups and full-screen views, and moves the one dim layer along with the popup
 * stack. Showing resets the view, activates it and then animates it; hiding animates first and
 * deactivates in the completion callback. Both paths end in `After`, so callbacks also run for
 * modes without an animation.
 */
#include "shell/controller/ui_handler.h"

#include <algorithm>
#include <utility>

#include "core/services/sound_effect_handler.h"
#include "engine/ui/layout/layout.h"

namespace screens {
using core::SoundEffects;
using engine::Action;
using engine::Ease;
using engine::Node;
using engine::Tween;
namespace tween = engine::tween;

namespace {

constexpr float kBelowScreen = -1000;
constexpr float kTravelSeconds = 0.25f;
constexpr float kSettleSeconds = 0.1f;
constexpr float kTravelScale = 0.8f;

Tween Slide(Node& view, float y) { return tween::LocalMoveY(view, y, kTravelSeconds).SetEase(Ease::Linear); }

Tween Settle(Node& view, float scale) {
  return tween::Scale(view, scale, kSettleSeconds).SetEase(Ease::Linear);
}

/// Empty for a mode that does not animate.
Tween ShowAnimation(Node& view, AnimationMode mode) {
  if (mode == AnimationMode::ScaleUp) {
    // Set before the tween is made, so the view starts from nothing instead of from the full size
    // that `Show` gave it.
    view.SetLocalScale(0);
    return tween::Scale(view, 1, kTravelSeconds);
  }
  if (mode != AnimationMode::MoveUp && mode != AnimationMode::ScaleMoveUp) return {};
  view.SetLocalY(kBelowScreen);
  if (mode == AnimationMode::MoveUp) return Slide(view, 0);
  view.SetLocalScale(kTravelScale);
  // The steps run one after the other: 0.25 s of travel and 0.1 s of settling make 0.35 s, the
  // same as `kProfileDelay` in the menus' source.
  return tween::Sequence(view).Append(Slide(view, 0)).Append(Settle(view, 1));
}

Tween HideAnimation(Node& view, AnimationMode mode) {
  if (mode == AnimationMode::ScaleUp) return tween::Scale(view, 0, kTravelSeconds);
  if (mode == AnimationMode::MoveDown) return Slide(view, kBelowScreen);
  if (mode != AnimationMode::ScaleMoveDown) return {};
  return tween::Sequence(view).Append(Settle(view, kTravelScale)).Append(Slide(view, kBelowScreen));
}

// An empty tween would have no completion to report, so the action is called at once, before this
// returns.
void After(const Tween& animation, const Action& action) {
  if (animation.IsActive()) {
    animation.OnComplete(action);
  } else {
    engine::Call(action);
  }
}

void Show(Node& view, AnimationMode mode, bool unscaled, const Action& start) {
  // An earlier animation may have left it small or off screen, or be about to switch it off.
  tween::CompleteAll(view);
  view.SetLocalScale(1);
  view.SetLocalY(0);
  view.SetActive(true);
  ui::Rebuild(view);
  After(ShowAnimation(view, mode).Unscaled(unscaled), start);
}

}  // namespace

void UiHandler::ShowPopup(Node& popup, AnimationMode mode, bool withDim, const Action& start) {
  // A popup already in the stack keeps its place and is not added twice. The push comes before
  // `Show`, whose `CompleteAll` may run an unfinished hide of this popup: that callback then finds
  // the stack filled and leaves the dim on.
  if (withDim && std::ranges::count(popupList, &popup) == 0) {
    popupList.push_back(&popup);
    popup.SetAsLastSibling();
  }
  if (withDim) PlaceDim(&popup);
  Dim->SetActive(withDim);
  Show(popup, mode, true, start);
  core::PlaySound(SoundEffects::OpenPopup);
}

void UiHandler::HidePopup(Node& popup, AnimationMode mode, Action end) {
  // Leaves the stack before the animation, so the dim moves to the next popup down at once. The
  // callback looks at the stack again, because another popup may have opened meanwhile.
  std::erase(popupList, &popup);
  PlaceDim(popupList.empty() ? nullptr : popupList.back());
  After(HideAnimation(popup, mode), [this, &popup, end = std::move(end)] {
    if (popupList.empty()) Dim->SetActive(false);
    popup.SetActive(false);
    engine::Call(end);
  });
  core::PlaySound(SoundEffects::ClosePopup);
}

void UiHandler::PlaceDim(Node* behind) {
  Dim->SetParent(behind ? *behind->Parent() : *PopupLayer);
  Dim->SetSiblingIndex(behind ? behind->SiblingIndex() : 0);
  // Two close buttons, one over the other, would ask which one closes what.
  for (Node* close : std::exchange(covered_closes_, {}))
    if (close) close->SetActive(true);
  // Buttons put away earlier are back on by now, so `ActiveSelf` tells a popup's own choice from
  // ours. With A, B and C stacked and C in front, A and B lose theirs; one that was already off is
  // not recorded and stays off later.
  for (Node* popup : popupList) {
    if (popup == behind) continue;
    Node* close = popup->FindDescendant("Close");
    if (!close || !close->ActiveSelf()) continue;
    close->SetActive(false);
    covered_closes_.emplace_back(close);
  }
}

void UiHandler::ShowMenu(Node& view, AnimationMode mode, const Action& start) {
  view.SetAsLastSibling();
  Show(view, mode, false, start);
  core::PlaySound(SoundEffects::OpenMenu);
}

void UiHandler::HideMenu(Node& view, AnimationMode mode, Action end) {
  After(HideAnimation(view, mode), [&view, end = std::move(end)] {
    view.SetActive(false);
    engine::Call(end);
  });
  core::PlaySound(SoundEffects::CloseMenu);
}

// Needs a handler that has run `Awake`; the reference points into that handler.
const UIOption& Catalogue() { return UiHandler::Instance->Option; }

}  // namespace screens
