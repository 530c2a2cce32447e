/*
 * Sizes and places nodes from the top down, one axis at a time. Parents ask their children for
 * wanted lengths, groups turn these into final lengths and distances, and Place writes them to the
 * nodes. Children outside a group's care size themselves. Widths must be finished before heights,
 * since wrapped text and grid rows depend on them.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/ui/graphics/text.h"

namespace ui {
using engine::Node;
using engine::Sizing;

namespace {

// A group speaks for the whole node, even when switched off; otherwise the longest graphic
// decides.
float ContentLength(const Node& node, int axis) {
  if (const auto* group = node.Get<LayoutGroup>()) return group->NaturalLength(axis);
  float length = 0;
  for (const auto& component : node.Components()) {
    if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
      length = std::max(length, graphic->NaturalLength(axis));
    }
  }
  return length;
}

float WantedLength(const Node& node, int axis) {
  return node.frame().sizing[axis] == Sizing::Fixed ? node.Size()[axis] : ContentLength(node, axis);
}

// SpaceBetween counts as Start here; its spreading is done in ArrangeAlong.
float Share(Alignment alignment) {
  return alignment == Alignment::Center ? 0.5f : alignment == Alignment::End ? 1 : 0;
}

float Gaps(std::size_t count, float spacing) {
  // The test also keeps the unsigned count - 1 from wrapping round at zero.
  return count > 1 ? spacing * static_cast<float>(count - 1) : 0;
}

void SizeAlone(Node& node, int axis) {
  const Sizing sizing = node.frame().sizing[axis];
  if (sizing == Sizing::Fit) node.Resize(axis, ContentLength(node, axis));
  // A filling node must have a parent, and takes its full length, padding included.
  if (sizing == Sizing::Fill) node.Resize(axis, node.Parent()->Size()[axis]);
}

void ArrangeTree(Node& node, int axis) {
  const auto* group = node.Get<LayoutGroup>();
  // Runs before the descent, because the children's own layout reads the sizes set here.
  if (group && group->Enabled()) group->Arrange(axis);
  for (int i = 0; i < node.ChildCount(); ++i) {
    Node& child = node.Child(i);
    if (!child.ActiveSelf()) continue;
    // A group that is switched off still keeps its members from sizing themselves, while the walk
    // goes on below them.
    if (!group || child.frame().floating) SizeAlone(child, axis);
    ArrangeTree(child, axis);
  }
}

}  // namespace

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members = node().Children();
  std::erase_if(members, [](const Node* child) { return !child->ActiveSelf() || child->frame().floating; });
  return members;
}

void LayoutGroup::Place(Node& child, int axis, float distance, float length) const {
  child.Resize(axis, length);
  const engine::Bounds inner = padding.Shrink(node().LocalBounds());
  // Distance runs from the right or top unless the row is left to right. In an inner width of 0 to
  // 300, distance 20 and length 100 give a low edge of 180, or 20 from the left.
  const float low_edge =
      axis == 0 && left_to_right ? inner.min.x + distance : inner.max[axis] - distance - length;
  engine::Vec2 offset = child.AnchoredPosition();
  // The local position at which the anchored offset is zero. With it at 150, a low edge of 180,
  // length 100 and pivot 0.5 give a slot of 180 + 50 - 150 = 80.
  const float anchor = child.LocalPosition()[axis] - offset[axis];
  const float slot = low_edge + length * child.frame().pivot[axis] - anchor;
  constexpr float kUnmoved = 0.01f;
  // Compares with the last slot, not the present position, so an offset that other code gave the
  // child lasts until its slot changes.
  if (std::abs(child.frame().slot[axis] - slot) < kUnmoved) return;
  offset[axis] = child.frame().slot[axis] = slot;
  child.SetAnchoredPosition(offset);
}

float LinearLayout::NaturalLength(int along) const {
  const std::vector<Node*> members = Members();
  // Lengths add up along the axis; across it the longest member decides.
  float length = along == axis ? Gaps(members.size(), spacing) : 0;
  for (const Node* child : members) {
    const float wanted = WantedLength(*child, along);
    length = along == axis ? length + wanted : std::max(length, wanted);
  }
  return length + padding.Along(along);
}

void LinearLayout::Arrange(int along) const { along == axis ? ArrangeAlong() : ArrangeAcross(); }

void LinearLayout::ArrangeAlong() const {
  const std::vector<Node*> members = Members();
  const auto fills = [this](const Node* child) { return child->frame().sizing[axis] == Sizing::Fill; };
  // When room is short, texts give way: they can wrap or shrink.
  const auto yields = [this](const Node* child) {
    return child->frame().sizing[axis] == Sizing::Fit && child->Get<Text>();
  };
  std::vector<float> lengths;
  float room = InnerLength(axis) - Gaps(members.size(), spacing), weights = 0, yielding = 0;
  for (const Node* child : members) {
    // Fillers enter as 0, which keeps lengths in step with members until their share is known.
    room -= lengths.emplace_back(fills(child) ? 0 : WantedLength(*child, axis));
    weights += fills(child) ? child->frame().grow : 0;
    yielding += yields(child) ? lengths.back() : 0;
  }
  const float squeeze = engine::Fraction(-room, yielding);
  // Fillers use up any positive room. Otherwise this is what remains after squeezing: at 0.25,
  // texts of 80 and 40 give back 30. It can be negative, and centring then spills evenly over both
  // ends.
  const float spare = weights > 0 && room > 0 ? 0 : room + squeeze * yielding;
  const bool spread = justify == Alignment::SpaceBetween && members.size() > 1;
  // 60 spare among three members widens each of the two gaps by 30.
  const float gap = spacing + (spread ? spare / static_cast<float>(members.size() - 1) : 0);
  float distance = spare * Share(justify);
  for (std::size_t i = 0; i < members.size(); ++i) {
    // A room of 200 with grows of 1 and 3 is split into 50 and 150.
    if (fills(members[i])) lengths[i] = std::max(room, 0.0f) * members[i]->frame().grow / weights;
    if (yields(members[i])) lengths[i] *= 1 - squeeze;
    Place(*members[i], axis, distance, lengths[i]);
    distance += lengths[i] + gap;
  }
}

void LinearLayout::ArrangeAcross() const {
  const int across = 1 - axis;
  const float inner = std::max(InnerLength(across), 0.0f);
  for (Node* child : Members()) {
    const Sizing sizing = child->frame().sizing[across];
    float length = sizing == Sizing::Fill ? inner : WantedLength(*child, across);
    // Capped so that a long text wraps or shrinks inside; a fixed length may still stick out.
    if (sizing == Sizing::Fit) length = std::min(length, inner);
    Place(*child, across, (inner - length) * Share(align), length);
  }
}

// The last column needs no spacing after it, so one is added to the width: (320 + 10 + 0.5) / 110
// gives 3. The half unit absorbs rounding, and the minimum of 1 keeps later divisions valid.
int GridLayout::Columns() const {
  return columns > 0
             ? columns
             : std::max(1, static_cast<int>((InnerLength(0) + spacing.x + 0.5f) / (cell.x + spacing.x)));
}

float GridLayout::NaturalLength(int axis) const {
  const std::size_t count = Members().size(), across = static_cast<std::size_t>(Columns());
  if (axis == 1) {
    // Every row counts the spacing beneath it, the last one too, as a list's length counts its spacing.
    const std::size_t rows = (count + across - 1) / across;
    return static_cast<float>(rows) * (cell.y + spacing.y) + padding.Along(1);
  }
  // Without a set count, the wanted width is that of all cells in one row.
  const std::size_t cells = columns > 0 ? across : count;
  return static_cast<float>(cells) * cell.x + Gaps(cells, spacing.x) + padding.Along(0);
}

void GridLayout::Arrange(int axis) const {
  const int across = Columns();
  const float pitch = cell[axis] + spacing[axis];
  // Centres the full set of columns: two of 100 with spacing 10 in 320 leave 55 on each side. Rows
  // start at the top.
  const float margin = axis == 0 ? (InnerLength(0) + spacing.x - static_cast<float>(across) * pitch) / 2 : 0;
  int index = 0;
  for (Node* child : Members()) {
    // Fills row by row: with three columns, index 4 is column 1 of row 1.
    const int place = axis == 0 ? index % across : index / across;
    Place(*child, axis, margin + static_cast<float>(place) * pitch, cell[axis]);
    ++index;
  }
}

void Rebuild(Node& node) {
  // Its size may be its parent's to give, and so on upwards.
  Node* top = &node;
  while (top->Parent() && !top->frame().floating && top->Parent()->Get<LayoutGroup>()) top = top->Parent();
  for (const int axis : {0, 1}) {
    // The topmost node has no group to size it, so it does so itself before its children read its
    // size.
    SizeAlone(*top, axis);
    ArrangeTree(*top, axis);
  }
}

}  // namespace ui
