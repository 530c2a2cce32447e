/// A player's skill tree drawn as labelled nodes on a grid of rows and columns, each joined to its parents
/// by a straight line.
#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "model/player/player_class.h"

namespace ui {
class Text;
}

namespace screens {

/// One skill node.
class NodeUI : public engine::Component {
 public:
  void Init(const model::PlayerSkillNode& node);

  model::PlayerSkillNode Node;
  ui::Text* NodeText = nullptr;
  /// The skill's name under the node; may be absent.
  ui::Text* Title = nullptr;
};

/// Draws the lines between nodes.
class BranchUI : public engine::Component {
 public:
  /// A line from the centre of one node view to the centre of the other.
  void DrawBranch(const engine::Node& pointA, const engine::Node& pointB);
  /// Every line drawn so far.
  void Clear();

  /// What a line is made of, set by the layout.
  ui::Element Template;
  engine::Node* lineImage = nullptr;
  float lineThickness = 2;
};

class SkillTreeUI : public engine::Component {
 public:
  /// Draws the player's tree, in place of the last one drawn.
  void Init(const model::PlayerClass& player);
  /// The anchored position of a node view: its column to the right, its row up.
  static engine::Vec2 GetPosition(const model::PlayerSkillNode& node, float rowSpacing, float columnSpacing);
  void DrawBranchs();
  /// The shown node view of a node id, or null.
  NodeUI* GetNode(int node) const;

  BranchUI* BranchDrawer = nullptr;
  /// Every node view, shown or not; the first is the template of more.
  std::vector<NodeUI*> NodeViews;
  /// The node views shown at the last drawing.
  std::vector<NodeUI*> allNodes;
};

ui::Element Layout(NodeUI& node);
ui::Element Layout(BranchUI& branch);
ui::Element Layout(SkillTreeUI& tree);

}  // namespace screens
