/// A player's nine powers, the rating they give at each post, and their growth by level.
#pragma once

#include <string>
#include <vector>
#include "engine/json/record.h"

namespace model {

/// Setter, outside hitter, middle blocker, opposite, libero.
BOOST_DEFINE_ENUM_CLASS(Post, S, OH, MB, OP, L)
BOOST_DEFINE_ENUM_CLASS(PlayerPowers, None, Serve, Pass, Spike, Recieve, Block, Agility, Stamina, Jump,
                        Communication)

class PlayerPowerClass {
 public:
  static constexpr int kMax = 99;

  int serve = 0;
  int pass = 0;
  int recieve = 0;
  int spike = 0;
  int block = 0;
  int com = 0;
  int agility = 0;
  int stamina = 0;
  int jump = 0;
  /// Only the first entry counts: the points a power gains with each level.
  std::vector<int> levelUp;

  /// 0 for `PlayerPowers::None`.
  int Get(PlayerPowers power) const;
  /// Keeps the value within 0 to 99.
  void Set(PlayerPowers power, int value);

  float SpikePower() const { return WithJump(spike); }
  float BlockPower() const { return WithJump(block); }
  float RecievePower() const { return static_cast<float>(recieve); }
  float ServePower() const { return static_cast<float>(serve); }
  int OverallRating(Post post) const;

  bool Clone(const PlayerPowerClass& power);
  /// Adds the growth of `level` levels, so it belongs on base powers only. Spike never grows.
  void SyncForLevel(int level);

  void OnJsonRead();

 private:
  float WithJump(int power) const;
};
BOOST_DESCRIBE_STRUCT(PlayerPowerClass, (),
                      (serve, pass, recieve, spike, block, com, agility, stamina, jump, levelUp))

/// One row of the remote table "playerPowerData".
struct PlayerPowerResponse {
  std::string Id;
  PlayerPowerClass Power;
};
BOOST_DESCRIBE_STRUCT(PlayerPowerResponse, (), (Id, Power))

}  // namespace model
