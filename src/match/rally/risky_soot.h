/// The remote table "riskySoot": the risk meter and the odds of a risky shot.
#pragma once

#include <boost/describe/class.hpp>

namespace match {

struct riskySoot {
  /// The user is offered the risky button at all.
  bool acive = false;
  /// The meter is full at this value.
  int rage = 0;
  /// The chance, in percent, that a risky shot lands in, under the target `Loss` and `Win`.
  int lossChance = 0;
  int winChance = 0;
};
BOOST_DESCRIBE_STRUCT(riskySoot, (), (acive, rage, lossChance, winChance))

}  // namespace match
