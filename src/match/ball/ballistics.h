/// The closed forms of a ball's flight. Angles are degrees; `gravity` is negative.
#pragma once

#include <boost/describe/enum.hpp>

#include "engine/base/math.h"

namespace match {

BOOST_DEFINE_ENUM_CLASS(BallShootType, Simple, PowerFull, Critical, Reflect, Pipe, Speed, FreePlace,
                        BlkReflect)

/// The landing point of a flight that never comes down to the height asked for.
inline constexpr engine::Vec3 kNoFallPos{-1000, 1000, 1000};
bool IsNoFallPos(engine::Vec3 point);

/// Where a flight, coming down, passes the height `y`; `kNoFallPos` when it never does.
engine::Vec3 FindFallPos(float v0, float y, float alpha, engine::Vec3 start_pos, engine::Quat start_rot,
                         float gravity);
/// Seconds until a flight from the height `y0`, coming down, passes `y`; not a number when it never does.
float ReturnTime(float alpha, float v0, float y0, float y, float gravity);
/// The speed that carries the ball to `target`; infinite for a target on the line of the launch.
float LaunchSpeed(engine::Vec3 start, engine::Vec3 target, float alpha, float gravity);
float HorizontalDistance(engine::Vec3 a, engine::Vec3 b);

/// One flight, against which the sides and the players time their moves.
struct BallWay {
  float v0 = 0;
  float alpha = 0;
  engine::Vec3 StartPos{0};
  engine::Quat StartRot = engine::kNoRotation;
  engine::Vec3 fallpos{0};
  float time = 0;
  /// Real seconds since the program started.
  float StartUnix = 0;
  float hight = 0;
  float hightTime = 0;
  engine::Vec3 tar{0};
  float gravity = 0;
  match::BallShootType BallShootType = BallShootType::Simple;

  engine::Vec3 PointAtHeight(float y) const { return FindFallPos(v0, y, alpha, StartPos, StartRot, gravity); }
  float TimeAtHeight(float y) const { return ReturnTime(alpha, v0, StartPos.y, y, gravity); }
};

}  // namespace match
