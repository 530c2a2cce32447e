/*
 * Collects the sound keys of each ball sound type in Awake, then plays a random one of them
 * through a single AudioSource.
 */
#include "match/ball/ball_sound_ctrl.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/json/enum_names.h"
#include "match/game/game_handler.h"

namespace match {

std::string ClipPrefix(BallSoundType type) { return std::string(engine::EnumName(type)) + "_"; }

void BallSoundCtrl::Awake() {
  Publish(ins);
  source_ = &node().Add<engine::AudioSource>();
  for (const auto& type : engine::kEnumMembers<BallSoundType>) {
    clips_[type.value] = world().assets().Keys(engine::AssetKind::Sound, ClipPrefix(type.value));
  }
}

void BallSoundCtrl::PlayRandom(BallSoundType type, float volume) {
  const std::vector<std::string>& clips = clips_[type];
  // A type without clips stays silent, and nothing is logged.
  if (clips.empty()) return;
  const std::string& clip = world().cosmetic_random().Pick(clips);
  source_->PlayOneShot(clip, std::clamp(volume, 0.0f, 1.0f));
  GameHandler::ins->View.HUDControl->LogLine(clip);
}

// Volume grows linearly with speed: 15 gives 0.5, and from 30 upwards PlayRandom holds it at 1.
void BallSoundCtrl::PlayImpact(BallSoundType type, float speed) {
  constexpr float kLoudestSpeed = 30;
  PlayRandom(type, speed / kLoudestSpeed);
}

}  // namespace match
