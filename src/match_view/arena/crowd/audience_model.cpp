/*
 * Dresses a 3D spectator in a random material and lets it cheer when a point is won. ArenaData
 * supplies the materials, and turns a crowd level into a percentage.
 */
#include "match_view/arena/crowd/audience_model.h"

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "match/game/game_event_system.h"
#include "match_view/arena/crowd/atlas.h"

namespace screens {
namespace {

constexpr int kWhole = 100;
constexpr int kCalmUpTo = 50;

}  // namespace

int ArenaData::GetPercent(Crowd crowd) const {
  switch (crowd) {
    case Crowd::full: return kWhole;
    case Crowd::crowded: return CrowdedRate;
    case Crowd::semiCrowded: return SemiCrowdedRate;
    case Crowd::semiQuite: return SemiQuiteRate;
    case Crowd::quite: return QuiteRate;
    default: return -1;
  }
}

void AudienceModel::Start() {
  *FindMaterial(node()) = world().cosmetic_random().Pick(data_->Dress);
  match::GameEventSystem::instance->OnPointWin.Subscribe(*this, [this] { OnPointWin(); });
}

void AudienceModel::OnPointWin() {
  // The draw runs from 0 to 99 and must exceed 50, so 49 values of 100 cheer; each model draws for
  // itself.
  if (world().cosmetic_random().Range(0, kWhole) > kCalmUpTo) node().Get<engine::Animator>()->Play("happy");
}

}  // namespace screens
