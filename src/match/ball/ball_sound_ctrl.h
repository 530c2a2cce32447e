/// Plays the sounds of the ball being hit.
#pragma once

#include <boost/describe/enum.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace match {

BOOST_DEFINE_ENUM_CLASS(BallSoundType, SRVHit, SPKHit, RSVHit, PASHit, BLKHit, GroundHit, CriticalHit,
                        RiskyHit)

/// The type's clips are the sound keys that begin with it: "SRVHit_1", "SRVHit_2" and so on.
std::string ClipPrefix(BallSoundType type);

class BallSoundCtrl final : public engine::Component {
 public:
  static inline BallSoundCtrl* ins = nullptr;

  /// One of the type's clips, at a volume held within 0 to 1.
  void PlayRandom(BallSoundType type, float volume);
  /// As loud as a ball at that speed.
  void PlayImpact(BallSoundType type, float speed);

 protected:
  void Awake() override;

 private:
  std::map<BallSoundType, std::vector<std::string>> clips_;
  engine::AudioSource* source_ = nullptr;
};

}  // namespace match
