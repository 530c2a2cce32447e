/*
 * Fills rows of seats with spectators and passes the match's moods on to them. A stand hands the
 * crowd level to its rows; each row sizes its seat picture, draws for every seat whether it is
 * taken, and asks the shared pool for a spectator. Serves calm the seated ones, and points excite
 * them whichever side wins.
 */
#include "match_view/arena/crowd/stands.h"

#include <cmath>

#include "engine/scene/world.h"
#include "match/game/game_event_system.h"
#include "match_view/arena/crowd/audience.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/crowd/audience_pool.h"

namespace screens {

using engine::Vec3;

namespace {

constexpr int kFullRate = 100;
constexpr int kRateStep = 20;

}  // namespace

int AudienceRowNew::GetRate(screens::Crowd crowd) {
  // Follows the order of the enum: full gives 100, semiCrowded 100 - 20 * 2 = 60 and quite 20.
  // Reordering the levels would change how full the hall is.
  return crowd == Crowd::empty ? -1 : kFullRate - kRateStep * static_cast<int>(crowd);
}

void AudienceRowNew::Start() {
  match::GameEventSystem& events = *match::GameEventSystem::instance;
  events.OnServeStart.Subscribe(*this, [this] { GoIdle(); });
  events.OnPointWin.Subscribe(*this, [this] { GoHappy(); });
  events.OnPointLose.Subscribe(*this, [this] { GoHappy(); });
}

void AudienceRowNew::Init(screens::Crowd crowd) {
  Crowd = crowd;
  ActiveAudience.clear();
  Vec3 scale = node().LocalScale();
  // Seats are whole: 4.7 becomes 4, and anything between -1 and 1 becomes 1, which also keeps the
  // division below from meeting zero.
  scale.x = std::abs(scale.x) < 1 ? 1 : std::trunc(scale.x);
  node().SetLocalScale(scale);

  const engine::Node& chair = node().Child(0);
  engine::Material& material = *FindMaterial(chair);
  material.tiling = scale;
  material.color = {Brightness, Brightness, Brightness, 1};
  for (int seat = 0; seat < static_cast<int>(std::abs(scale.x)); ++seat) {
    if (world().cosmetic_random().Range(0, kFullRate) > GetRate(crowd)) continue;
    // The chair inherits the row's scale, so the offset is divided by it to keep seats one unit
    // apart. With 4 seats the first lies at -1.5 / 4 = -0.375 and the last at 0.375, centred on
    // the row.
    Seat(chair.TransformPoint({(static_cast<float>(seat) - (scale.x - 1) / 2) / scale.x, 0, 0}));
  }
}

void AudienceRowNew::Seat(Vec3 position) {
  Audience* spectator = AudienceController::ins->audiencePool->GetAudience();
  // With the stock used up, the seat just stays empty.
  if (!spectator) return;
  spectator->SetActive(true);
  spectator->node().SetPosition(position);
  spectator->node().SetRotation(node().Rotation());
  ActiveAudience.push_back(spectator);
  spectator->Init(Brightness);
}

void AudienceRowNew::GoHappy() {
  for (Audience* spectator : ActiveAudience) {
    if (spectator->ActiveInHierarchy()) spectator->Happy();
  }
}

void AudienceRowNew::GoIdle() {
  for (Audience* spectator : ActiveAudience) {
    if (spectator->ActiveInHierarchy()) spectator->Idle();
  }
}

void AudiencePlatform::Init(Crowd crowd) {
  for (engine::Node* row : node().Children()) row->Get<AudienceRowNew>()->Init(crowd);
}

}  // namespace screens
