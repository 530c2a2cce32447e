/// Where sound goes. A world that is given none stays silent.
#pragma once

#include <string>

namespace engine {

struct SoundRequest {
  std::string path;
  float volume = 1;
  bool loop = false;
  /// Decoded while it plays and able to start anywhere; only one such voice sounds at a time.
  bool streamed = false;
  float start_seconds = 0;
};

class AudioOutput {
 public:
  /// Names one playing of a sound. It is never used again, so a stale one is harmless.
  using Voice = int;
  static constexpr Voice kNoVoice = 0;

  virtual ~AudioOutput() = default;

  virtual Voice Play(const SoundRequest& request) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual void SetVolume(Voice voice, float volume) = 0;
  virtual bool IsPlaying(Voice voice) const = 0;
  /// Seconds into the file, for a streamed voice.
  virtual float Position(Voice voice) const = 0;
};

}  // namespace engine
