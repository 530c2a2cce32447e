/// Who holds which role in a side.
#pragma once

#include <array>

namespace match {

class PlayerHandler;

struct TeamPlayerRuls {
  /// The six on court, in the order in which the formations list their anchors.
  std::array<PlayerHandler*, 6> ToList() const { return {Setter, Rhiter, Chiter, Lhiter, Phiter, Libro}; }

  void Replace(const PlayerHandler* leaving, PlayerHandler* entering) {
    for (PlayerHandler** role : {&Setter, &Rhiter, &Chiter, &Lhiter, &Phiter, &Libro, &OutPlayer}) {
      if (*role == leaving) *role = entering;
    }
  }

  PlayerHandler* Setter = nullptr;
  /// The right, centre, left and pipe (back-row) hitters.
  PlayerHandler* Rhiter = nullptr;
  PlayerHandler* Chiter = nullptr;
  PlayerHandler* Lhiter = nullptr;
  PlayerHandler* Phiter = nullptr;
  /// The libero, or while he is off court the middle blocker whom he will replace next.
  PlayerHandler* Libro = nullptr;
  PlayerHandler* OutPlayer = nullptr;
};

}  // namespace match
