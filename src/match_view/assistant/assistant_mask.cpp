#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/ui/graphics/image.h"
#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"

namespace screens {
using engine::Vec2;
using engine::Vec3;

namespace {

/// Past any screen's edge from any point on it (the canvas is at most 1600 by 720), so that the four shades
/// cover whatever lies around the highlight.
constexpr float kFar = 1700;

}  // namespace

void AssistantMask::Init(engine::Node* Parent, std::function<void()> refrence,
                         std::function<void(bool)> callBack) {
  // A mask with nothing to tap would hold the player forever; without its button the step is skipped.
  if (!Parent || !Parent->ActiveInHierarchy()) {
    engine::LogWarning("The coach's mask has no button to highlight");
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
  if (target_) Place();
}

void AssistantMask::Place() {
  const engine::Bounds bounds = target_->CanvasBounds();
  if (bounds == placed_) return;
  placed_ = bounds;
  btn->SetLocalScale(1);
  btn->SetSize(bounds.Size());
  btn->SetPosition(Vec3(bounds.Center(), 0));
  PlaceShades(bounds.Center(), bounds.Size());
  if (Hand) Hand->ShowClick(Vec3(bounds.Center(), 0), false);
}

void AssistantMask::PlaceShades(Vec2 centre, Vec2 size) const {
  if (Shades.size() < 4) return;
  const Vec2 half = size * 0.5f;
  // Above and below run the whole width; left and right only fill the band between them.
  const std::pair<Vec2, Vec2> parts[] = {{{centre.x, centre.y + half.y + kFar * 0.5f}, {kFar * 2, kFar}},
                                         {{centre.x, centre.y - half.y - kFar * 0.5f}, {kFar * 2, kFar}},
                                         {{centre.x - half.x - kFar * 0.5f, centre.y}, {kFar, size.y}},
                                         {{centre.x + half.x + kFar * 0.5f, centre.y}, {kFar, size.y}}};
  for (std::size_t i = 0; i < 4; ++i) {
    Shades[i]->SetSize(parts[i].second);
    Shades[i]->SetPosition(Vec3(parts[i].first, 0));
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
