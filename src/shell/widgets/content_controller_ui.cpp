#include "shell/widgets/content_controller_ui.h"

#include <algorithm>
#include <optional>

#include "engine/ui/controls/scroll_view.h"

namespace screens {
using engine::Node;
using engine::Tween;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

std::optional<Vec2> PositionShowing(Node& content, int index, Vec2 offset) {
  const auto* view = content.Parent()->Get<ui::ScrollView>();
  if (!view || index < 0 || index >= content.ChildCount()) return std::nullopt;
  ui::Rebuild(view->node());
  Vec2 position = content.AnchoredPosition();
  position[view->axis] =
      std::clamp(view->OffsetOf(content.Child(index)) + offset[view->axis], 0.0f, view->Range());
  return position;
}

}  // namespace

void ContentControllerUI::FitContentSize() const {
  const auto* layout = node().Get<ui::LinearLayout>();
  if (!layout) return;
  ui::Rebuild(node());
  float length = layout->padding.Along(layout->axis);
  for (const Node* child : node().Children()) {
    if (child->ActiveSelf() && !child->frame().floating)
      length += child->Size()[layout->axis] + layout->spacing;
  }
  layout->axis == 0 ? node().SetWidth(length) : node().SetHeight(length);
}

void ContentControllerUI::Scroll(int index, float offsetX, float offsetY) const {
  if (const auto position = PositionShowing(node(), index, {offsetX, offsetY}))
    node().SetAnchoredPosition(*position);
}

Tween ContentControllerUI::DOScroll(int to, float duration, float offsetX, float offsetY) const {
  const auto position = PositionShowing(node(), to, {offsetX, offsetY});
  // Owned by this component rather than the node: a drag kills the node's tweens, and callers wait for this
  // one.
  return position ? tween::Sequence(*this).Join(tween::AnchoredMove(node(), *position, duration)) : Tween();
}

Tween ContentControllerUI::DOScroll(int from, int to, float duration, float offsetX, float offsetY) const {
  Scroll(from);
  return DOScroll(to, duration, offsetX, offsetY);
}

void ScrollToRow(Node& row) {
  Node* content = row.Parent();
  if (!content || !content->Parent()) return;
  auto* view = content->Parent()->Get<ui::ScrollView>();
  if (!view) return;
  ui::Rebuild(view->node());
  view->SetOffset(view->OffsetOf(row));
}

bool LiesAtOrBelow(const Node& row, const Node& pinned) {
  // Middles, since the two need not share a pivot: the copy is anchored by its bottom edge.
  return row.CanvasBounds().Center().y <= pinned.CanvasBounds().Center().y;
}

Tween AnimationUI::ScaleUp(Node& object, float duration, float delay) {
  const Tween sequence = tween::Sequence(object);
  if (!object.ActiveInHierarchy()) return sequence;
  object.SetLocalScale(0);
  return sequence.Append(tween::Scale(object, 1, duration).SetDelay(delay));
}

}  // namespace screens
