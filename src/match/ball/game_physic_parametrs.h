/// The named shot records of the remote table "gamePhysicParametrs".
#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace match {

struct ShootPhysicParametrs {
  std::string name;
  /// Launch speed, for the shots that have no target.
  float v = 0;
  /// Vertical acceleration; negative pulls down.
  float g = 0;
  /// Elevation in degrees.
  float a = 0;
};
BOOST_DESCRIBE_STRUCT(ShootPhysicParametrs, (), (name, v, g, a))

struct GamePhysicParametrs {
  /// The first record of exactly that name, or null.
  const ShootPhysicParametrs* get(std::string_view name) const;
  /// Like `get`, but a record that the table lacks is a built-in one, so that the rally can go on.
  ShootPhysicParametrs Shot(std::string_view name) const;
  /// Replaces the record of the same name, if there is one.
  void applay(const ShootPhysicParametrs& param);

  std::vector<ShootPhysicParametrs> list;
  float spk_angle = -9;
  float spk_gravity = -7;
  float base_speed = 7;
};
BOOST_DESCRIBE_STRUCT(GamePhysicParametrs, (), (list, spk_angle, spk_gravity, base_speed))

}  // namespace match
