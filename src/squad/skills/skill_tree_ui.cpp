#include "squad/skills/skill_tree_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/ui/graphics/text.h"
#include "model/player/skill_data.h"

namespace screens {
namespace {

constexpr float kShortest = 0.00001f;

bool Placed(const model::PlayerSkillNode& node) { return node.Row >= 0 && node.Column > 0; }

/// Where a branch leaves a skill above it: under the skill's name.
engine::Vec2 Under(const engine::Node& skill) {
  const engine::Node* title = skill.FindChild("TitlePlate");
  const engine::Bounds lowest = (title && title->ActiveInHierarchy() ? *title : skill).CanvasBounds();
  return {skill.CanvasBounds().Center().x, std::min(lowest.min.y, skill.CanvasBounds().min.y)};
}

engine::Vec2 Over(const engine::Node& skill) {
  const engine::Bounds bounds = skill.CanvasBounds();
  return {bounds.Center().x, bounds.max.y};
}

}  // namespace

void NodeUI::Init(const model::PlayerSkillNode& node) {
  Node = node;
  NodeText->SetText(fmt::format("{}", node.Column));
  if (!Title) return;
  Title->SetText(node.SkillData ? node.SkillData->title : std::string());
  // A skill without a name shows no empty plate.
  if (engine::Node* plate = Title->node().Parent(); plate && plate != &this->node())
    plate->SetActive(!Title->GetText().empty());
}

void BranchUI::DrawBranch(const engine::Node& pointA, const engine::Node& pointB) {
  engine::Node& line = Template.Build(node());
  lineImage = &line;
  // A branch between two rows runs from under the upper skill's name to the top of the lower skill, so that
  // it crosses neither.
  engine::Vec2 a(pointA.CanvasBounds().Center());
  engine::Vec2 b(pointB.CanvasBounds().Center());
  if (a.y != b.y) {
    const bool a_above = a.y > b.y;
    a = a_above ? Under(pointA) : Over(pointA);
    b = a_above ? Over(pointB) : Under(pointB);
  }
  const engine::Vec2 along = b - a;
  const float length = glm::length(along);
  const float scale = node().Scale().x;
  line.SetPosition(engine::Vec3((a + b) * 0.5f, 0));
  line.SetSize({scale > 0 ? length / scale : length, lineThickness});
  const float degrees = length < kShortest ? 0 : glm::degrees(std::atan2(along.y, along.x));
  line.SetLocalEulerAngles({0, 0, degrees});
}

void BranchUI::Clear() {
  for (engine::Node* child : node().Children()) child->Destroy();
  lineImage = nullptr;
}

void SkillTreeUI::Init(const model::PlayerClass& player) {
  // The layout is the tree's own; a copy keeps the card's record as it was.
  model::PlayerSkillTree tree;
  tree.Clone(player.skillTree);
  tree.LayoutSkillTree();
  const std::vector<model::PlayerSkillNode>& nodes = tree.SkillCollection;
  ui::Resize(NodeViews, nodes.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) NodeViews[i]->Init(nodes[i]);

  int max_row = 0;
  float max_column = 0;
  for (const model::PlayerSkillNode& node : nodes) {
    max_row = std::max(max_row, node.Row);
    max_column = std::max(max_column, node.Column);
  }
  const engine::Vec2 size = node().Size();
  const float row_spacing = -size.y / static_cast<float>(max_row + 1);
  const float column_spacing = size.x / (max_column + 1);
  // The grid's origin stands half a row above the lower edge, as the columns keep half a column at each
  // side, so that the rows stand in the middle of the view with as much room above as below.
  const engine::Vec2 origin{0, -row_spacing / 2};
  for (std::size_t i = 0; i < nodes.size(); ++i)
    NodeViews[i]->node().SetAnchoredPosition(origin + GetPosition(nodes[i], row_spacing, column_spacing));
  DrawBranchs();
}

engine::Vec2 SkillTreeUI::GetPosition(const model::PlayerSkillNode& node, float rowSpacing,
                                      float columnSpacing) {
  if (!Placed(node)) return {0, 0};
  return {node.Column * columnSpacing, -static_cast<float>(node.Row) * rowSpacing};
}

void SkillTreeUI::DrawBranchs() {
  BranchDrawer->Clear();
  allNodes.clear();
  std::ranges::copy_if(NodeViews, std::back_inserter(allNodes),
                       [](const NodeUI* view) { return view->node().ActiveSelf(); });
  for (const NodeUI* view : allNodes) {
    for (const int parent : view->Node.parent) {
      if (const NodeUI* found = GetNode(parent)) BranchDrawer->DrawBranch(view->node(), found->node());
    }
  }
}

NodeUI* SkillTreeUI::GetNode(int node) const {
  const auto found = std::ranges::find(allNodes, node, [](const NodeUI* view) { return view->Node.node; });
  return found == allNodes.end() ? nullptr : *found;
}

}  // namespace screens
