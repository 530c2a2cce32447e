/*
 * Reads the court's JSON through the asset cache, keyed by the file's name, and returns a
 * reference to the cached record.
 */
#include "match/court/court_layout.h"

#include "engine/assets/assets.h"
#include "match/court/vec3_json.h"

namespace match {

// Reading goes by this list, so a field added to the struct must be added here too.
BOOST_DESCRIBE_STRUCT(CourtLayout, (),
                      (SRVPos, PasPos, PasLookPos, SpkPos, Attack, SpakingPos, Defence, StartGame,
                       SubstitutionPoint, BlockerDepth, BlockerSpacing, JoysticPressSpeed, HandColliderSize,
                       BlockColliderSize, BlockColliderCenter))

const CourtLayout& CourtLayout::Load(engine::Assets& assets) {
  constexpr std::string_view kFile = "tuning/court.json";
  return *assets.Cached<const CourtLayout>(kFile, [&] {
    return std::make_shared<const CourtLayout>(engine::json::Read<CourtLayout>(assets.ReadText(kFile)));
  });
}

}  // namespace match
