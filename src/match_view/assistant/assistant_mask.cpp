#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/image.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"

namespace screens {
using engine::Vec3;

void AssistantMask::Init(engine::Node* Parent, std::function<void()> refrence,
                         std::function<void(bool)> callBack) {
  // A mask with nothing to tap would hold the player forever; without its button the step is let go, so
  // that the guide goes on as it would after the tap.
  if (!Parent) {
    engine::LogWarning("The coach's mask has no button to highlight");
    if (callBack) callBack(false);
    return;
  }
  target_ = Parent;
  const ui::Image* image = Parent->Get<ui::Image>();
  btnImage->node().SetActive(image && image->Sprite());
  if (image && image->Sprite()) btnImage->SetSprite(image->Sprite());
  Refrence = std::move(refrence);
  CallBack = std::move(callBack);
  node().SetAsLastSibling();
  SetActive(true);
  placed_ = {};
  Place();
  lastClick = world().RealTime();
}

void AssistantMask::LateUpdate() {
  // The button may belong to a screen that is only now coming up; one that is gone, or does not come, ends
  // the step rather than leave nothing to tap, and the guide goes on as it would after the tap.
  const bool waited = world().RealTime() - lastClick > kPatience;
  if (!target_ || (!target_->ActiveInHierarchy() && waited)) {
    engine::LogWarning("The coach's button has gone");
    Drop();
    return;
  }
  Place();
}

void AssistantMask::Drop() {
  if (Hand) Hand->Hide();
  SetActive(false);
  target_ = nullptr;
  Refrence = {};
  // The callback may raise the mask again for the next step.
  const std::function<void(bool)> callback = std::move(CallBack);
  CallBack = {};
  if (callback) callback(false);
}

void AssistantMask::Place() {
  const engine::Bounds bounds = target_->CanvasBounds();
  if (bounds == placed_) return;
  placed_ = bounds;
  btn->SetLocalScale(1);
  btn->SetSize(bounds.Size());
  btn->SetPosition(Vec3(bounds.Center(), 0));
  PlaceShades(bounds);
  if (!Hand) return;
  const HandTap tap = TapOn(bounds, node().CanvasBounds(), Hand->Reach());
  Hand->ShowClick(Vec3(tap.point, 0), false);
  if (Hand->Finger) Hand->Finger->SetLocalEulerAngles({0, 0, tap.from_above ? 180.0f : 0.0f});
}

AssistantMask::HandTap AssistantMask::TapOn(const engine::Bounds& button, const engine::Bounds& screen,
                                            float reach) {
  // The hand hangs from its fingertip: tapping near the lower edge, it leaves the label and the icon of the
  // button in sight. Where the screen ends too soon below the button, the hand comes down from above; a
  // button too low for either is tapped in its middle.
  const engine::Vec2 middle = button.Center();
  if (button.Size().y < 3 * kFingerDepth) return {middle, false};
  if (button.min.y + kFingerDepth - reach >= screen.min.y)
    return {{middle.x, button.min.y + kFingerDepth}, false};
  return {{middle.x, button.max.y - kFingerDepth}, true};
}

void AssistantMask::PlaceShades(const engine::Bounds& hole) const {
  if (Shades.size() < 4) return;
  // The whole screen, and the highlight kept inside it.
  const engine::Bounds all = node().CanvasBounds();
  const engine::Bounds cut{glm::clamp(hole.min, all.min, all.max), glm::clamp(hole.max, all.min, all.max)};
  // Above and below run the whole width; left and right only fill the band between them.
  const engine::Bounds parts[] = {{{all.min.x, cut.max.y}, all.max},
                                  {all.min, {all.max.x, cut.min.y}},
                                  {{all.min.x, cut.min.y}, {cut.min.x, cut.max.y}},
                                  {{cut.max.x, cut.min.y}, {all.max.x, cut.max.y}}};
  for (std::size_t i = 0; i < 4; ++i) {
    Shades[i]->SetActive(!parts[i].Empty());
    Shades[i]->SetSize(parts[i].Size());
    Shades[i]->SetPosition(Vec3(parts[i].Center(), 0));
  }
}

void AssistantMask::Click() {
  if (!IsShown() || world().RealTime() - lastClick <= kTapGuard) return;
  if (Hand) Hand->Hide();
  SetActive(false);
  target_ = nullptr;
  const std::function<void()> action = Refrence;
  const std::function<void(bool)> callback = CallBack;
  if (action) action();
  if (callback) callback(true);
}

}  // namespace screens
