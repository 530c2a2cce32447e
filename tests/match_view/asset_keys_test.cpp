/*
 * Checks that the assets used by the arena and the menus can really be loaded. It collects error
 * lines from the log while a match starts and runs to its first point, which covers what is loaded
 * along the way. Sounds are then checked one by one from the lists held by the crowd, the cut
 * scene camera and the music menu.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/music_menu_handler.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_length.h"
#include "engine/base/log.h"
#include "match/team/team_handler.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/referee.h"
#include "match_view/cameras/cut_scene_camera.h"
#include "tests/match_view/arena_world.h"

namespace {

using Keys = std::vector<std::string>;

bool Loads(engine::Assets& assets, const std::string& sound) {
  // The key must exist and the sound must have a length, so an entry that yields no playable time
  // fails too.
  return assets.Has(engine::AssetKind::Sound, sound) && engine::SoundLength(assets, sound) > 0;
}

TEST(AssetKeys, EverythingTheArenaAndTheMenusAskForLoads) {
  // The hall, the net and the figures are loaded as the arena is built, its sprites as the point is played.
  std::vector<std::string> errors;
  // Installed before the world is created, so that errors from its construction and from Start are
  // caught as well.
  const engine::LogHook hook([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  test::ArenaWorld world;
  ASSERT_TRUE(world.Start());
  world.game().PlayerTeam->AutoPlay = true;
  bool scored = false;
  world.events().OnLeftTeamWinPoint.Subscribe(world.game(), [&] { scored = true; });
  // Either side may win the first rally, so both events end the wait.
  world.events().OnRightTeamWinPoint.Subscribe(world.game(), [&] { scored = true; });
  EXPECT_TRUE(world.RunUntil([&] { return scored; }));
  EXPECT_EQ(errors, Keys{});

  // A sound the game asks for and cannot find plays as silence, so each is looked for here.
  engine::Assets& assets = world.assets();
  const auto takes = [&](std::string_view prefix) { return assets.Keys(engine::AssetKind::Sound, prefix); };
  const auto& crowd = world.Find<screens::AudienceController>();
  const auto& stings = world.Find<screens::CutSceneCamera>();
  const struct {
    const char* what;
    Keys keys;
    // The fewest keys the group may have. Without it an empty list would pass, as the loop over
    // its keys would check nothing.
    std::size_t recorded;
  } sounds[] = {
      {"ambience", crowd.defaultArenaSound, 1},
      {"cheers", crowd.ExsitedSound, 3},
      {"won points", crowd.WinPointSound, 3},
      {"lost points", crowd.LosePointSound, 3},
      {"touch counts", crowd.HitCounterSound, 3},
      {"long whistle", takes(screens::kLongWhistle), 1},
      {"short whistle", takes(screens::kShortWhistle), 1},
      {"stings", {stings.Ace, stings.Bomob, stings.Monster, stings.audioSource->Clip()}, 4},
      {"menu music", core::MusicMenuHandler::Instance->MusicCollection, 2},
  };
  for (const auto& [what, keys, recorded] : sounds) {
    EXPECT_GE(keys.size(), recorded) << what;
    for (const std::string& key : keys) EXPECT_TRUE(Loads(assets, key)) << what << " " << key;
  }
}

}  // namespace
