/// The referee, who whistles and signals as the match's events are raised.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace screens {

/// The sound keys of the referee's whistles, each a prefix of its takes.
inline constexpr std::string_view kLongWhistle = "WhistleLong";
inline constexpr std::string_view kShortWhistle = "WhistleShort";

/// It shares its node with the figure's `Animator` and an `AudioSource`.
class Referee final : public engine::Component {
 public:
  /// A tutorial match has no referee.
  void OnGameInited();
  void OnMatchStart() { Whistle(long_whistle_); }
  void OnMatchEnd() { Whistle(long_whistle_); }
  void LeftTeamServe() { Signal("LeftTeamServe"); }
  void RightTeamServe() { Signal("RightTeamServe"); }
  void LeftTeamWinPoint() { Signal("LeftTeamWinPoint"); }
  void RightTeamWinPoint() { Signal("RightTeamWinPoint"); }

 protected:
  void Awake() override;

 private:
  void Whistle(const std::vector<std::string>& clips);
  void Signal(std::string_view state);

  std::vector<std::string> long_whistle_;
  std::vector<std::string> short_whistle_;
};

}  // namespace screens
