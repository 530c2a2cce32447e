/*
 * Hands out spectators in child order by a running index, along with random looks and lists of
 * clips.
 */
#include "match_view/arena/crowd/audience_pool.h"

#include "engine/scene/world.h"
#include "match/game/game_handler.h"
#include "match_view/arena/crowd/audience.h"

namespace screens {

Audience* AudiencePool::GetAudience() {
  if (match::GameHandler::ins->InTutorialStage) return nullptr;
  return ++Index < node().ChildCount() ? node().Child(Index).Get<Audience>() : nullptr;
}

const AtlasPage& AudiencePool::GetRandomeAudience() const {
  return world().cosmetic_random().Pick(AudienceTexture);
}

std::vector<Anim2DClip> AudiencePool::GetAnimClips(bool idle) const {
  std::vector<Anim2DClip> clips = AnimClips;
  // Works on a copy, so the pool keeps its full list. If no clip is marked ForIdle, the idle list
  // is empty.
  if (idle) std::erase_if(clips, [](const Anim2DClip& clip) { return !clip.ForIdle; });
  return clips;
}

}  // namespace screens
