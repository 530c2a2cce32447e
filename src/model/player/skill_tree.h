/// A card's skills as a tree, laid out in rows and columns for drawing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "engine/json/record.h"

#include "model/player/skill_data.h"

namespace model {

struct PlayerSkillNode {
  int node = 0;
  int lvl = 0;
  /// The member name of a `SkillKey`.
  std::string key;
  std::vector<int> parent;

  /// Null when `key` names no definition.
  std::shared_ptr<const model::SkillData> SkillData;
  /// 0 for a root. The layout fields are negative until the tree has been laid out.
  int Row = -1;
  /// 1 is the leftmost column.
  float Column = -1;
  /// The width of the subtree in columns.
  int Weight = -1;
  std::vector<int> Children;
};
BOOST_DESCRIBE_STRUCT(PlayerSkillNode, (), (node, lvl, key, parent))

class PlayerSkillTree {
 public:
  std::vector<PlayerSkillNode> SkillCollection;

  bool Clone(const PlayerSkillTree& tree);
  /// Takes the nodes whose number is listed, or all of them without a list.
  bool Clone(const PlayerSkillTree& tree, const std::optional<std::vector<int>>& unlocked);
  /// Null when the tree has no such node.
  const PlayerSkillNode* GetSkillNode(int node) const;
  void LayoutSkillTree();
};

}  // namespace model
