#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/model_instance.h"
#include "engine/audio/sound_length.h"
#include "engine/base/log.h"
#include "engine/json/enum_names.h"
#include "match/athlete/body.h"
#include "match/ball/ball.h"
#include "match/ball/ball_sound_ctrl.h"
#include "match/game/game_event_system.h"
#include "match/team/team_handler.h"
#include "tests/support/test_world.h"
#include "tools/drive/headless_match.h"

namespace {

/// Each ball sound was recorded in three takes. The game draws from whatever it finds, so a lost take
/// would go unnoticed.
constexpr std::size_t kBallSoundTakes = 3;

TEST(AssetKeys, EverythingTheMatchAsksForLoads) {
  engine::Assets& assets = test::SharedAssets();
  for (const auto& type : engine::kEnumMembers<match::BallSoundType>) {
    const std::vector<std::string> takes =
        assets.Keys(engine::AssetKind::Sound, match::ClipPrefix(type.value));
    EXPECT_GE(takes.size(), kBallSoundTakes) << type.name;
    for (const std::string& take : takes) EXPECT_GT(engine::SoundLength(assets, take), 0) << take;
  }
  {
    test::TestWorld world;
    EXPECT_NE(engine::InstantiateModel(world.root(), match::kBaseBody), nullptr);
  }
  EXPECT_NE(assets.FindTexture(match::kDefaultBallTexture), nullptr);

  // The markers and effects of the court and the ball are looked up as the scene is built and played.
  std::vector<std::string> errors;
  const engine::LogHook hook([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  drive::HeadlessMatch match({});
  ASSERT_TRUE(match.Start());
  match.game().PlayerTeam->AutoPlay = true;
  bool scored = false;
  match::GameEventSystem& events = *match::GameEventSystem::instance;
  events.OnLeftTeamWinPoint.Subscribe(match.game(), [&] { scored = true; });
  events.OnRightTeamWinPoint.Subscribe(match.game(), [&] { scored = true; });
  EXPECT_TRUE(match.RunUntil([&] { return scored; }));
  EXPECT_EQ(errors, std::vector<std::string>{});
}

}  // namespace
