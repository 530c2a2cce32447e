/// Watches one match from the outside and adds what it sees to a soak's report.
#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"
#include "match/ball/ballistics.h"
#include "tools/drive/soak.h"

namespace match {
class GameHandler;
class TeamHandler;
}  // namespace match

namespace drive {

class RallyWatcher final : public engine::Component {
 public:
  RallyWatcher(match::GameHandler& game, SoakReport& report) : game_(game), report_(report) {}

  /// Game seconds since a point last began or ended.
  double QuietSeconds() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  /// A side's serves, receives, sets, spikes and blocks so far.
  using Actions = std::array<int, 5>;

  void NoteTouches(const match::TeamHandler& side, Actions& seen);
  void OnServeStart();
  void OnPoint();
  void Digest(std::uint64_t value);

  match::GameHandler& game_;
  SoakReport& report_;
  std::array<Actions, 2> seen_{};
  engine::Vec3 flight_start_{0};
  const match::TeamHandler* server_ = nullptr;
  std::string last_touch_;
  bool spiked_ = false;
  double last_event_ = 0;
};

}  // namespace drive
