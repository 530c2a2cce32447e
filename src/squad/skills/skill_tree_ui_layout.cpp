#include "shell/theme/parts.h"
#include "squad/skills/skill_tree_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kNodeSide = 68;
constexpr float kRing = 6;
constexpr float kTitleWidth = 156;
constexpr float kTitleHeight = 32;

/// A round gold medal in a turquoise ring that glows on the panel.
constexpr BoxStyle Medal() {
  BoxStyle medal = kGoldCard;
  medal.radius = kRound;
  medal.gloss = 0.3f;
  return medal;
}
constexpr BoxStyle Ring() {
  BoxStyle ring = kRibbon;
  ring.radius = kRound;
  ring.shadow = 14;
  ring.shadow_color = kTurquoise.WithAlpha(0.45f);
  return ring;
}

}  // namespace

Element Layout(NodeUI& node) {
  return Panel(Ring())
      .Named("NodeUI")
      .Size(kNodeSide)
      .CenterAt(kBottomLeft)
      .Children(
          Panel(Medal())
              .Named("Medal")
              .Stretch({kRing, kRing, kRing, kRing})
              .Children(Label(kNumber.Colored(kNavy)).Named("NodeText").Stretch().Bind(node.NodeText)),
          // The skill's name on a plate under the node.
          Group("TitlePlate", Panel(kPill).Stretch(),
                Label(kCaptionStrong).Named("Title").Stretch({kSmallGap, 0, kSmallGap, 0}).Bind(node.Title))
              .Size(kTitleWidth, kTitleHeight)
              .CenterAt(kBottom, 0, -kTitleHeight / 2 - kSmallGap));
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
