/// The crowd as a whole: it fills the stands, which are its children, and makes their noise.
#pragma once

#include <string>

#include "match/view/arena_view.h"
#include "match_view/arena/crowd/atlas.h"
#include "match_view/arena/crowd/stands.h"

namespace engine {
class AudioSource;
}

namespace screens {

class AudiencePool;

class AudienceController final : public engine::Component, public match::CrowdView {
 public:
  using Sounds = std::vector<std::string>;

  static inline AudienceController* ins = nullptr;

  /// Furnishes `stands`, whose children are stands and whose grandchildren are rows, by "tuning/crowd.json".
  static AudienceController& Create(engine::Node& stands);

  void Init() override;
  void Exsited() override { React(ExsitedSound); }
  void OnPointWin() { React(WinPointSound); }
  void OnPointLose() { React(LosePointSound); }
  /// Plays one ambience clip after another until the scene ends.
  void PlayAmbiance();
  /// The crowd counts a touch aloud; the first is 1.
  void BallHitCounter(int hit_number);

  Sounds defaultArenaSound;
  Sounds WinPointSound;
  Sounds LosePointSound;
  Sounds ExsitedSound;
  Sounds HitCounterSound;
  Crowd AudienceCrowd = Crowd::semiCrowded;
  AudiencePool* audiencePool = nullptr;
  /// The pictures of a hand flag.
  std::vector<AtlasPage> Hand;
  bool InstantiateHand = false;
  engine::AudioSource* audioSource = nullptr;

 protected:
  void Awake() override { Publish(ins); }

 private:
  void React(const Sounds& sounds);
};

}  // namespace screens
