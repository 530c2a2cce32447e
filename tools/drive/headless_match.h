/// A match with no window, no screens and no server, on the virtual clock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "match/game/game_handler.h"
#include "tests/support/core_world.h"

namespace drive {

/// Template ids in lineup order, then the bench.
using Squad = std::vector<std::string>;

/// Rookies, professionals, stars and a mix of them, each with a bench.
const std::vector<Squad>& SampleSquads();

struct MatchSetup {
  std::uint64_t seed = 1;
  int fps = 30;
  /// Both sides field it.
  Squad squad = SampleSquads().front();
  /// Without one there is no steering.
  std::optional<match::DifficultyTarget> target;
  /// Whether the remote tables of the rally are in the configuration cache.
  bool with_tables = true;
};

/// The match manager is ready once it is made; `Start` then loads the scene the way the menu does.
class HeadlessMatch : public test::CoreWorld, private match::HudView {
 public:
  explicit HeadlessMatch(const MatchSetup& setup);

  /// Runs until both sides are set up. False when the match did not come about.
  bool Start();
  void Step() { Tick(frame_); }
  /// False when `condition` has not come true within that many real seconds.
  bool RunUntil(const std::function<bool()>& condition, float seconds = 90);

  static match::GameHandler& game() { return *match::GameHandler::ins; }
  /// The match-end screen would be open now.
  bool Ended() const { return leave_ != nullptr; }
  void LeaveMatchEnd() const { engine::Call(leave_); }

  /// Runs once the scene is built, before the match loads: the place to attach views and listeners.
  std::function<void(match::GameHandler&)> on_built;

 private:
  void ShowMatchDetails(const std::function<void()>& on_leave) override { leave_ = on_leave; }

  float frame_;
  engine::Action leave_;
};

}  // namespace drive
