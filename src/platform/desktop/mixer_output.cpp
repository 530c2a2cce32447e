/*
 * Plays streamed requests as SDL_mixer's single music track and the others as chunks on a fixed
 * set of channels. Each successful start takes the next number from one counter as its voice, and
 * later calls find the music or the channel by that number. A voice whose place has been taken by
 * a newer sound matches nothing, so calls with it have no effect. Decoded chunks are kept by path
 * until the output is destroyed.
 */
#include "platform/desktop/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "engine/base/log.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;
constexpr int kForever = -1;

// Scales to SDL_mixer's range: 0.5 becomes 64 of 128, and 1.7 is cut to 128. A negative value must
// not get through, as SDL_mixer takes it as a question about the current volume.
int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }

class MixerOutput : public engine::AudioOutput {
 public:
  MixerOutput() { Mix_AllocateChannels(kChannels); }
  ~MixerOutput() override {
    // The members would otherwise be freed after this body, when the mixer is already closed, so
    // music and chunks go first.
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  Voice Play(const engine::SoundRequest& request) override {
    return request.streamed ? PlayStream(request) : PlayChunk(request);
  }

  void Stop(Voice voice) override {
    if (IsStream(voice)) Mix_HaltMusic();
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
  }

  void SetVolume(Voice voice, float volume) override {
    if (IsStream(voice)) Mix_VolumeMusic(MixerVolume(volume));
    if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
  }

  bool IsPlaying(Voice voice) const override {
    if (IsStream(voice)) return Mix_PlayingMusic() != 0;
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
  }

  float Position(Voice voice) const override {
    return IsStream(voice) ? static_cast<float>(std::max(0.0, Mix_GetMusicPosition(music_.get()))) : 0;
  }

 private:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

  bool IsStream(Voice voice) const { return voice != kNoVoice && voice == stream_; }

  // The index in `voices_` is the channel number. If voice 12 starts on channel 3 where voice 7
  // was, 7 is overwritten and gives -1 from then on. A voice that has merely ended keeps its slot,
  // so `IsPlaying` also asks the mixer.
  int ChannelOf(Voice voice) const {
    const auto* found = std::ranges::find(voices_, voice);
    return voice == kNoVoice || found == voices_.end() ? -1 : static_cast<int>(found - voices_.begin());
  }

  Voice PlayStream(const engine::SoundRequest& request) {
    stream_ = kNoVoice;
    // Replacing the music frees the track before it, which also stops it, even when the new one
    // cannot be loaded.
    music_.reset(Mix_LoadMUS(request.path.c_str()));
    if (!music_) return Failed(request.path);
    Mix_VolumeMusic(MixerVolume(request.volume));
    // A position kept from a longer track may lie past the end of this one.
    const double length = Mix_MusicDuration(music_.get());
    // A start of 130 seconds in a track of 60 becomes 10. An unknown length is not positive and
    // starts the track at 0.
    const double start = length > 0 ? std::fmod(request.start_seconds, length) : 0;
    // Music takes the number of plays and a channel the number of extra repeats, so once is 1 here
    // and 0 in `PlayChunk`.
    if (Mix_FadeInMusicPos(music_.get(), request.loop ? kForever : 1, 0, start) != 0)
      return Failed(request.path);
    return stream_ = ++last_voice_;
  }

  Voice PlayChunk(const engine::SoundRequest& request) {
    Mix_Chunk* chunk = Load(request.path);
    // The first free channel, or -1 when all 32 are busy; the new sound is then dropped without a
    // warning.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0) return kNoVoice;
    // Set before playing, or the sound could begin at the volume its channel last had.
    Mix_Volume(channel, MixerVolume(request.volume));
    if (Mix_PlayChannel(channel, chunk, request.loop ? kForever : 0) < 0) return Failed(request.path);
    return voices_.at(static_cast<std::size_t>(channel)) = ++last_voice_;
  }

  Mix_Chunk* Load(const std::string& path) {
    if (!chunks_.contains(path)) {
      Chunk chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
      if (!chunk) Failed(path);
      // A failed load is stored as null too, so a bad path is read and reported once and stays
      // silent afterwards.
      chunks_.emplace(path, std::move(chunk));
    }
    return chunks_.at(path).get();
  }

  static Voice Failed(const std::string& path) {
    engine::LogWarning("Cannot play {}: {}", path, Mix_GetError());
    return kNoVoice;
  }

  std::map<std::string, Chunk> chunks_;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
  std::array<Voice, kChannels> voices_{};
  Voice stream_ = kNoVoice;
  Voice last_voice_ = kNoVoice;
};

}  // namespace

std::shared_ptr<engine::AudioOutput> OpenMixerOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) == 0)
      return std::make_shared<MixerOutput>();
    // Balances the successful start above; once the output exists, its destructor does this.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  engine::LogInfo("No sound device: {}", SDL_GetError());
  return nullptr;
}

}  // namespace platform
