/// The stands and their rows of seats.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace screens {

class Audience;

enum class Crowd { full, crowded, semiCrowded, semiQuite, quite, empty };

/// Its node's x scale is its number of seats, and its first child shows them.
class AudienceRowNew final : public engine::Component {
 public:
  explicit AudienceRowNew(float brightness) : Brightness(brightness) {}

  /// A seat is taken when a draw from 0 to 99 is at most this.
  static int GetRate(screens::Crowd crowd);

  void Init(screens::Crowd crowd);
  void GoHappy();
  void GoIdle();

  screens::Crowd Crowd = screens::Crowd::empty;
  float Brightness;
  std::vector<Audience*> ActiveAudience;

 protected:
  void Start() override;

 private:
  void Seat(engine::Vec3 position);
};

/// One stand; every child is a row.
class AudiencePlatform final : public engine::Component {
 public:
  void Init(Crowd crowd);
};

}  // namespace screens
