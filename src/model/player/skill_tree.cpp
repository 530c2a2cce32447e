/*
 * Places the nodes of a skill tree in rows and columns and filters trees by unlocked nodes. Rows
 * come from the parent links, which are then turned round into child lists. Widths are added up
 * from the leaves, each node gets a column within its own subtree, and a last pass moves subtrees
 * side by side. Each stage reads what the earlier ones stored, so their order is fixed.
 */
#include "model/player/skill_tree.h"

#include <algorithm>
#include <set>

namespace model {
namespace {

constexpr int kUnset = -1;
constexpr int kSiblingGap = 1;
constexpr int kRootGap = 2;

/// Each recursive step stores a provisional value first, which also ends a cycle of parent links.
class TreeLayout {
 public:
  explicit TreeLayout(std::vector<PlayerSkillNode>& nodes) : nodes_(nodes) {}

  // `Row` is not cleared here, so a node that already has a row keeps it, while children, widths
  // and columns are built afresh.
  void Run() {
    for (PlayerSkillNode& node : nodes_) {
      node.Children.clear();
      node.Weight = kUnset;
      node.Column = kUnset;
    }
    for (PlayerSkillNode& node : nodes_) RowOf(node);
    LinkChildren();
    for (PlayerSkillNode& node : nodes_) WeightOf(node);
    for (PlayerSkillNode& node : nodes_) LocalColumnOf(node);
    SpreadRoots();
  }

 private:
  PlayerSkillNode* Find(int number) {
    const auto found = std::ranges::find(nodes_, number, &PlayerSkillNode::node);
    return found == nodes_.end() ? nullptr : &*found;
  }

  // Dereferences without a check because `LinkChildren` only stores numbers of nodes in this
  // collection.
  PlayerSkillNode& Child(const PlayerSkillNode& node, std::size_t index) {
    return *Find(node.Children[index]);
  }

  int RowOf(PlayerSkillNode& node) {
    if (node.Row != kUnset) return node.Row;
    node.Row = 0;
    int deepest = kUnset;
    for (const int number : node.parent) {
      if (PlayerSkillNode* parent = Find(number)) deepest = std::max(deepest, RowOf(*parent));
    }
    // One below the deepest known parent: parents in rows 0 and 2 give row 3. With no known
    // parent, -1 + 1 makes it row 0.
    return node.Row = deepest + 1;
  }

  void LinkChildren() {
    for (const PlayerSkillNode& node : nodes_) {
      for (const int number : node.parent) {
        // Children are listed in collection order, which becomes their order from left to right.
        if (PlayerSkillNode* parent = Find(number)) parent->Children.push_back(node.node);
      }
    }
  }

  int WeightOf(PlayerSkillNode& node) {
    if (node.Weight != kUnset) return node.Weight;
    node.Weight = 1;
    // Starting one gap below zero leaves gaps only between children: widths 1 and 3 give -1 + 2 +
    // 4 = 5. A leaf would end at -1 and is raised to 1.
    int width = -kSiblingGap;
    for (const int child : node.Children) width += WeightOf(*Find(child)) + kSiblingGap;
    return node.Weight = std::max(width, 1);
  }

  /// The column within the node's own subtree.
  float LocalColumnOf(PlayerSkillNode& node) {
    if (node.Column != kUnset) return node.Column;
    node.Column = 1;
    float sum = 0;
    for (const int child : node.Children) sum += LocalColumnOf(*Find(child));
    switch (node.Children.size()) {
      case 0: return node.Column;
      // The gap column between the two children: a left child of width 1 puts the parent in column
      // 2.
      case 2: return node.Column = static_cast<float>(Child(node, 0).Weight + kSiblingGap);
      case 3: return node.Column = ColumnOverMiddleChild(node);
      // A single child passes on its own column, so the parent stands straight above it.
      default: return node.Column = sum / static_cast<float>(node.Children.size());
    }
  }

  /// Nearest to the node's centre between the two gaps around the middle child; a tie goes left.
  float ColumnOverMiddleChild(const PlayerSkillNode& node) {
    // Three children of width 1 make a width of 5 with gaps at 2 and 4, so 5 / 2 gives column 2.
    // With widths 5, 1 and 1 the gaps are 6 and 8, and 9 / 2 = 4 is raised to 6.
    const int left_gap = Child(node, 0).Weight + kSiblingGap;
    const int right_gap = left_gap + Child(node, 1).Weight + kSiblingGap;
    return static_cast<float>(std::clamp(node.Weight / 2, left_gap, right_gap));
  }

  void SpreadRoots() {
    int offset = 0;
    for (PlayerSkillNode& node : nodes_) {
      if (!node.parent.empty()) continue;
      std::set<int> visited;
      Shift(node, offset, visited);
      // After a tree of width 5 the next offset is 7, which leaves columns 6 and 7 empty.
      offset += node.Weight + kRootGap;
    }
  }

  void Shift(PlayerSkillNode& node, int offset, std::set<int>& visited) {
    // A node reached through two parents is moved once per root, and a cycle ends here.
    if (!visited.insert(node.node).second) return;
    node.Column += static_cast<float>(offset);
    for (const int number : node.Children) {
      PlayerSkillNode& child = *Find(number);
      Shift(child, offset, visited);
      // Starts the next sibling right of this subtree: two leaves get offsets 0 and 2, hence
      // columns 1 and 3.
      offset += child.Weight + kSiblingGap;
    }
  }

  std::vector<PlayerSkillNode>& nodes_;
};

}  // namespace

bool PlayerSkillTree::Clone(const PlayerSkillTree& tree) { return Clone(tree, std::nullopt); }

bool PlayerSkillTree::Clone(const PlayerSkillTree& tree, const std::optional<std::vector<int>>& unlocked) {
  SkillCollection = tree.SkillCollection;
  // No list keeps every node, but an empty list removes them all. The nodes that stay keep the
  // positions copied from the source tree.
  if (!unlocked) return true;
  std::erase_if(SkillCollection,
                [&](const PlayerSkillNode& node) { return std::ranges::count(*unlocked, node.node) == 0; });
  return true;
}

const PlayerSkillNode* PlayerSkillTree::GetSkillNode(int node) const {
  const auto found = std::ranges::find(SkillCollection, node, &PlayerSkillNode::node);
  return found == SkillCollection.end() ? nullptr : &*found;
}

void PlayerSkillTree::LayoutSkillTree() { TreeLayout(SkillCollection).Run(); }

}  // namespace model
