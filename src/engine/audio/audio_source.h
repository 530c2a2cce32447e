/// Plays sounds by key: one clip that can loop, stop and go on, and any number of one-shots over it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace engine {

/// Falls silent when it is switched off or destroyed. An unknown key plays nothing.
class AudioSource : public Component {
 public:
  bool loop = false;
  /// For music: a long clip whose position can be read and set.
  bool streamed = false;

  /// Stops the clip before it and rewinds.
  void SetClip(std::string key);
  const std::string& Clip() const { return clip_; }
  /// Starts the clip at `Time`.
  void Play();
  /// A streamed clip keeps its position.
  void Stop();
  bool IsPlaying() const;
  float Time() const;
  void SetTime(float seconds);

  float Volume() const { return volume_; }
  /// Applies at once to the clip, and scales later one-shots.
  void SetVolume(float volume);
  void PlayOneShot(std::string_view key, float volume = 1);

 protected:
  void OnDisable() override;

 private:
  AudioOutput* Output() const;
  AudioOutput::Voice StartVoice(std::string_view key, SoundRequest request) const;

  std::string clip_;
  float volume_ = 1;
  float time_ = 0;
  AudioOutput::Voice voice_ = AudioOutput::kNoVoice;
  std::vector<AudioOutput::Voice> one_shots_;
};

}  // namespace engine
