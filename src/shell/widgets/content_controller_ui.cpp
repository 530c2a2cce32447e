#include "shell/widgets/content_controller_ui.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/ui/controls/scroll_view.h"

namespace screens {
using engine::Node;
using engine::Tween;
using engine::Vec2;
namespace tween = engine::tween;

namespace {

/// The offset nearest to `wanted` at which a child's leading edge stands where the first one's does at the
/// list's start, so that the list comes to rest on a whole row rather than on a stub of one. A list
/// starts at its top, a strip at its right.
float RowStart(const Node& content, const ui::ScrollView& view, float wanted) {
  const int axis = view.axis;
  // Both start edges are the greater ones: the top of a list, the right of a strip.
  const float start = content.CanvasBounds().max[axis];
  std::optional<float> first, best;
  for (const Node* child : content.Children()) {
    if (!child->ActiveSelf() || child->frame().floating) continue;
    const float stop = start - child->CanvasBounds().max[axis];
    if (!first) first = stop;
    const float offset = stop - *first;
    if (offset > view.Range() + 0.5f) break;
    if (!best || std::abs(offset - wanted) < std::abs(*best - wanted)) best = offset;
  }
  return std::clamp(best.value_or(wanted), 0.0f, view.Range());
}

std::optional<Vec2> PositionShowing(Node& content, int index, Vec2 offset) {
  const auto* view = content.Parent()->Get<ui::ScrollView>();
  if (!view || index < 0 || index >= content.ChildCount()) return std::nullopt;
  ui::Rebuild(view->node());
  const int axis = view->axis;
  const float wanted = std::clamp(view->OffsetOf(content.Child(index)) + offset[axis], 0.0f, view->Range());
  Vec2 position = content.AnchoredPosition();
  position[axis] = RowStart(content, *view, wanted);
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
  view->SetOffset(RowStart(*content, *view, view->OffsetOf(row)));
}

bool LiesAtOrBelow(const Node& row, const Node& pinned) {
  // Middles, since the two need not share a pivot: the copy is anchored by its bottom edge.
  return row.CanvasBounds().Center().y <= pinned.CanvasBounds().Center().y;
}

void PinWhileBelow(const Node* row, Node& pinned, Node& gap) {
  const bool shown = row && row->ActiveInHierarchy() && LiesAtOrBelow(*row, pinned);
  pinned.SetActive(shown);
  gap.SetActive(shown);
}

Tween AnimationUI::ScaleUp(Node& object, float duration, float delay) {
  const Tween sequence = tween::Sequence(object);
  if (!object.ActiveInHierarchy()) return sequence;
  object.SetLocalScale(0);
  return sequence.Append(tween::Scale(object, 1, duration).SetDelay(delay));
}

}  // namespace screens
