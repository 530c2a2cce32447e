/*
 * Plays the menu tracks through one audio source, which `Awake` creates and the other methods rely
 * on. `init` sets the volume and picks the first track; later changes of track pass through
 * `PlayRandomMusic` and end in `ResumeMusic`.
 */
#include "core/services/music_menu_handler.h"

#include "core/config/live_options.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace core {
namespace {

constexpr float kMusicVolume = 0.5f;

}  // namespace

void MusicMenuHandler::Awake() {
  Publish(Instance);
  audioSource = &node().Add<engine::AudioSource>();
  audioSource->streamed = true;
  audioSource->loop = true;
}

void MusicMenuHandler::OnEnable() { audioSource->Play(); }

void MusicMenuHandler::init() {
  ChangeSetting();
  PlayRandomMusic(LiveOptions::Instance->UIData.backgroundMusic);
}

void MusicMenuHandler::ChangeSetting() const {
  audioSource->SetVolume(LiveOptions::Instance->MenuSound ? kMusicVolume : 0);
}

void MusicMenuHandler::PlayRandomMusic(int index) {
  if (MusicCollection.empty()) return;
  if (x >= 0 && x < TrackCount()) engine::Call(txt, MusicCollection[x]);
  if (index < 0 || index >= TrackCount()) index = world().cosmetic_random().Range(0, TrackCount());
  audioSource->SetClip(MusicCollection[index]);
  ResumeMusic();
}

void MusicMenuHandler::next() {
  // Wraps round: with two tracks the cursor goes 0, 1, 0. An empty collection leaves it at 0.
  x = x + 1 < TrackCount() ? x + 1 : 0;
  PlayRandomMusic(x);
}

void MusicMenuHandler::StopMusic() {
  // Read before `Stop`, so the position is taken while the track is still playing.
  savedTime = audioSource->Time();
  audioSource->Stop();
}

void MusicMenuHandler::ResumeMusic() const {
  audioSource->Stop();
  audioSource->SetTime(savedTime);
  audioSource->Play();
}

}  // namespace core
