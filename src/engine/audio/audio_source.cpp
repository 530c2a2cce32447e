/*
 * Plays one main clip, tracked by `voice_`, and a list of one-shots, all through the world's audio
 * output. `Play` and `PlayOneShot` both start sounds through `StartVoice`, which decides whether
 * anything may sound. `time_` holds the start position, while a playing streamed clip reports its
 * own.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/world.h"

namespace engine {

void AudioSource::SetClip(std::string key) {
  Stop();
  clip_ = std::move(key);
  // Comes after `Stop`, which may have stored the old clip's position.
  time_ = 0;
}

void AudioSource::Play() {
  if (IsPlaying()) Output()->Stop(voice_);
  voice_ = StartVoice(clip_, {.volume = volume_, .loop = loop, .streamed = streamed, .start_seconds = time_});
}

void AudioSource::Stop() {
  // Read before the voice is stopped, because `Time` falls back to `time_` afterwards: a streamed
  // clip stopped at 12.5 seconds keeps 12.5.
  time_ = Time();
  if (IsPlaying()) Output()->Stop(voice_);
}

bool AudioSource::IsPlaying() const { return Output() && Output()->IsPlaying(voice_); }

float AudioSource::Time() const { return streamed && IsPlaying() ? Output()->Position(voice_) : time_; }

void AudioSource::SetTime(float seconds) {
  time_ = seconds;
  // A voice cannot be moved, so the clip is started again from the new `time_`.
  if (IsPlaying()) Play();
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (IsPlaying()) Output()->SetVolume(voice_, volume);
}

void AudioSource::PlayOneShot(std::string_view key, float volume) {
  const AudioOutput::Voice voice = StartVoice(key, {.volume = volume * volume_});
  if (voice == AudioOutput::kNoVoice) return;
  // Finished one-shots are dropped here, once a new voice proves that there is an output.
  std::erase_if(one_shots_, [this](AudioOutput::Voice old) { return !Output()->IsPlaying(old); });
  one_shots_.push_back(voice);
}

void AudioSource::OnDisable() {
  if (!Output()) return;
  Stop();
  for (const AudioOutput::Voice voice : std::exchange(one_shots_, {})) Output()->Stop(voice);
}

AudioOutput* AudioSource::Output() const { return world().Service<AudioOutput>(); }

AudioOutput::Voice AudioSource::StartVoice(std::string_view key, SoundRequest request) const {
  const auto path = world().assets().Locate(AssetKind::Sound, key);
  if (!path || !Output() || !Enabled() || !ActiveInHierarchy()) return AudioOutput::kNoVoice;
  const auto* listener = node().GetInParent<AudioListener>();
  if (listener && !listener->Enabled()) return AudioOutput::kNoVoice;
  request.path = *path;
  return Output()->Play(request);
}

}  // namespace engine
