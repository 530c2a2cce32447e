#include "shell/theme/parts.h"
#include "squad/skills/skill_tree_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kNodeSide = 64;
constexpr float kTitleWidth = 150;
constexpr float kTitleHeight = 28;

}  // namespace

Element Layout(NodeUI& node) {
  return Panel(kGoldCard)
      .Named("NodeUI")
      .Size(kNodeSide)
      .CenterAt(kBottomLeft)
      .Children(Label(kNumber.Colored(kNavy)).Named("NodeText").Stretch().Bind(node.NodeText),
                // The skill's name, under the node.
                Label(kCaptionStrong)
                    .Named("Title")
                    .Size(kTitleWidth, kTitleHeight)
                    .CenterAt(kBottom, 0, -kTitleHeight / 2 - 4)
                    .Bind(node.Title));
}

Element Layout(BranchUI& branch) {
  branch.Template = Panel(kFlat).Tint(kTurquoise).Named("Line").CenterAt(kCenter).Size(1, 2);
  return Group("BranchUI").Stretch();
}

Element Layout(SkillTreeUI& tree) {
  // The lines lie under the nodes; the grid's origin is the lower left corner.
  return Group("SkillTreeUI", Widget<BranchUI>().Bind(tree.BranchDrawer),
               Widget<NodeUI>().Bind(tree.NodeViews))
      .Fill();
}

}  // namespace screens
