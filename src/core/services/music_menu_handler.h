/// The music of the menus. It pauses while its node is switched off, and goes on when the menus return.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
}

namespace core {

class MusicMenuHandler : public engine::Component {
 public:
  static inline MusicMenuHandler* Instance = nullptr;

  void init();
  /// Follows the user's menu sound setting; muted music keeps playing.
  void ChangeSetting() const;
  /// An index outside the collection draws a track at random.
  void PlayRandomMusic(int index);
  void next();
  void StopMusic();
  void ResumeMusic() const;

  /// Sound keys.
  std::vector<std::string> MusicCollection{"Menu_0", "Menu_1"};
  engine::AudioSource* audioSource = nullptr;
  /// The cursor of `next`.
  int x = 0;
  float savedTime = 0;
  /// An optional label: it is given the name of the track at the cursor.
  std::function<void(const std::string&)> txt;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  int TrackCount() const { return static_cast<int>(MusicCollection.size()); }
};

}  // namespace core
