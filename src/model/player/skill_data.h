/// The definitions of the skills that skill trees are made of.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

namespace model {

BOOST_DEFINE_ENUM_CLASS(SkillKey, SpkCurv, SrvCurv, Power2x, Critical, Risky, Supersub, Superspk, Superdef,
                        superRSV, Superpass, MigMig, FullFocus)
BOOST_DEFINE_ENUM_CLASS(SkillDataEffect, Ability, Physic, DecisionMaking, SpecialShoot, Critical, Risky)
BOOST_DEFINE_ENUM_CLASS(SkillDataTrigger, Losing, Winning, Substitute, StrongerOpponent, WeakerOpponent,
                        EndGame, EarlyGame, InRally, NoPoints)

struct SkillData {
  SkillKey key = SkillKey::SpkCurv;
  SkillDataEffect effect = SkillDataEffect::Ability;
  std::string title;
  std::string desc;
  SkillDataTrigger trigger = SkillDataTrigger::Losing;
  std::map<std::string, std::string> data;
};
BOOST_DESCRIBE_STRUCT(SkillData, (), (key, effect, title, desc, trigger, data))

class SkillDataControl {
 public:
  std::vector<std::shared_ptr<SkillData>> SkillDataCollection;

  /// By the exact member name of its `SkillKey`; null when there is none.
  std::shared_ptr<const SkillData> Get(std::string_view key) const;
};
BOOST_DESCRIBE_STRUCT(SkillDataControl, (), (SkillDataCollection))

}  // namespace model
