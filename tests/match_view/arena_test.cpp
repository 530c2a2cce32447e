/*
 * Checks the referee, the crowd and the crowd's sprite animation. The arena tests start an
 * ArenaWorld, call the referee or raise match events, and read the recorded sounds and the seated
 * spectators. Settings that shape the arena, such as the quality or the win count, are changed
 * before Start. The animation test needs no match: it steps a single sprite and notes when its
 * frame changes.
 */
#include <gmock/gmock.h>

#include "core/config/live_options.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"
#include "match_view/arena/crowd/anim_tile_2d.h"
#include "match_view/arena/crowd/audience.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/crowd/audience_pool.h"
#include "match_view/arena/referee.h"
#include "model/profile/profile_handler.h"
#include "tests/match_view/arena_world.h"

namespace screens {
namespace {

using test::ArenaWorld;
using testing::FloatNear;
using testing::Pointwise;

std::vector<AudienceRowNew*> Rows(const ArenaWorld& arena) {
  return arena.Find<AudienceController>().node().GetAllInChildren<AudienceRowNew>();
}

// Counts the spectators in place now, not the seats that could be filled.
std::size_t Seated(const ArenaWorld& arena) {
  std::size_t seated = 0;
  for (const AudienceRowNew* row : Rows(arena)) seated += row->ActiveAudience.size();
  return seated;
}

TEST(Referee, APointsWhistleIsCutOffByTheNextServesAndSignalsAtOnce) {
  ArenaWorld arena;
  ASSERT_TRUE(arena.Start());
  Referee& referee = arena.Find<Referee>();
  ASSERT_TRUE(referee.ActiveInHierarchy());
  const auto& sounds = arena.fakes.audio.sounds;

  referee.LeftTeamWinPoint();
  // An index and not a reference, since later sounds are added to the same list and may move its
  // elements. It still names this whistle when the serve has added its own.
  const std::size_t point = sounds.size() - 1;
  EXPECT_EQ(sounds.at(point).key, "WhistleShort");
  EXPECT_EQ(referee.node().Get<engine::Animator>()->CurrentState(), "LeftTeamWinPoint");
  referee.RightTeamServe();
  EXPECT_FALSE(sounds.at(point).playing);
  EXPECT_TRUE(sounds.back().playing);
  EXPECT_EQ(referee.node().Get<engine::Animator>()->CurrentState(), "RightTeamServe");
  referee.OnMatchEnd();
  EXPECT_EQ(sounds.back().key, "WhistleLong");
}

TEST(Crowd, AMatchFillsTheStandsAndEveryPointMakesThemCheer) {
  ArenaWorld arena;
  ASSERT_TRUE(arena.Start());
  const AudienceController& crowd = arena.Find<AudienceController>();
  EXPECT_EQ(crowd.AudienceCrowd, Crowd::semiCrowded);
  EXPECT_EQ(crowd.audioSource->Volume(), 1);
  EXPECT_GT(Seated(arena), 100U);
  EXPECT_THAT(crowd.defaultArenaSound, testing::Contains(crowd.audioSource->Clip()));

  const auto& sounds = arena.fakes.audio.sounds;
  ArenaWorld::events().OnPointLose.Raise();
  EXPECT_THAT(crowd.LosePointSound, testing::Contains(sounds.back().key));
  ArenaWorld::events().OnPointWin.Raise();
  EXPECT_THAT(crowd.WinPointSound, testing::Contains(sounds.back().key));
}

TEST(Crowd, LowQualityFillsAFifthOfTheSeats) {
  ArenaWorld arena;
  core::LiveOptions::Instance->Quality = core::LiveOptions::kLowQuality;
  ASSERT_TRUE(arena.Start());
  EXPECT_EQ(arena.Find<AudienceController>().AudienceCrowd, Crowd::quite);
  std::size_t seats = 0;
  // A row's width in x is cut to a whole number when it is filled, and that number is its seats.
  // The sum therefore counts empty seats as well.
  for (const AudienceRowNew* row : Rows(arena)) seats += static_cast<std::size_t>(row->node().LocalScale().x);
  EXPECT_NEAR(static_cast<double>(Seated(arena)) / static_cast<double>(seats), 0.21, 0.04);
}

TEST(Crowd, ATutorialMatchHasNoSpectatorsNoCrowdSoundAndNoReferee) {
  ArenaWorld arena;
  // A profile without a win puts the match in the tutorial stage, as the assertion after Start
  // confirms.
  model::UserProfile().userMetaData.gameWinCount = 0;
  ASSERT_TRUE(arena.Start());
  ASSERT_TRUE(ArenaWorld::game().InTutorialStage);
  EXPECT_EQ(Seated(arena), 0U);
  EXPECT_EQ(arena.Find<AudienceController>().audioSource->Volume(), 0);
  EXPECT_FALSE(arena.Find<Referee>().ActiveInHierarchy());
  // The events are still raised in a tutorial, so the count is taken first to show that nothing
  // answers them with a sound.
  const std::size_t before = arena.fakes.audio.sounds.size();
  ArenaWorld::events().OnLeftTeamServe.Raise();
  ArenaWorld::events().OnMatchEnd.Raise();
  EXPECT_EQ(arena.fakes.audio.sounds.size(), before);
}

TEST(Crowd, ARowSeatsOneSpectatorForEveryWholeUnitOfItsWidth) {
  ArenaWorld arena;
  ASSERT_TRUE(arena.Start());
  arena.Find<AudienceController>().audiencePool->Restart();
  AudienceRowNew& row = *Rows(arena).front();
  // A width of 4.7 holds four whole units, so four spectators sit there and the scale becomes 4.
  row.node().SetLocalScale({4.7f, 1, 1});
  row.Init(Crowd::full);
  ASSERT_EQ(row.ActiveAudience.size(), 4U);
  std::vector<float> seats;
  for (const Audience* spectator : row.ActiveAudience) {
    seats.push_back(row.node().Child(0).InverseTransformPoint(spectator->node().Position()).x);
  }
  // In the row's own space the width is 1, and each spectator sits in the middle of a quarter: the
  // first at 0.5 / 4 - 0.5 = -0.375, the next 0.25 further on.
  EXPECT_THAT(seats, Pointwise(FloatNear(1e-4f), {-0.375f, -0.125f, 0.125f, 0.375f}));
  EXPECT_EQ(row.node().LocalScale().x, 4);
}

struct Spectator : test::TestWorld {
  /// The frames it shows, one entry for each change, and the real time of each.
  void Watch(float seconds) {
    const engine::Material& material = sprite.material;
    for (const double end = RealTime() + seconds; RealTime() < end;) {
      Tick(1.0f / 60);
      // The tiling is the width of one frame, so an offset of 0.5 with a tiling of 0.25 is frame
      // 2. Rounding absorbs the float error. Only the column is read, which is enough while the
      // clip stays in the first row of the sheet.
      const int frame = static_cast<int>(std::lround(material.offset.x / material.tiling.x));
      if (frames.empty() || frames.back() != frame) {
        frames.push_back(frame);
        times.push_back(RealTime());
      }
    }
  }

  // Members are initialized in the order they are declared, so the sprite must come before the
  // animator that is added to its node.
  engine::SpriteRenderer& sprite = Spawn<engine::SpriteRenderer>(nullptr, engine::Vec2(1));
  AnimTile2D& animator = sprite.node().Add<AnimTile2D>(4, 2);
  std::vector<int> frames;
  std::vector<double> times;
};

// On the real clock, so that it goes on while the game is frozen. The frame that ends a clip gives way at
// once to the first of the next.
TEST(CrowdAnimation, AClipPlaysItsSwingsAndThenRestsThreeToFiveSeconds) {
  struct Case {
    float play_count;
    std::vector<int> frames;
  };
  // The last frame listed is the one the sprite rests on. Repeats do not show up, because Watch
  // records changes only.
  for (const Case& clip :
       {Case{1, {0, 1, 0}}, Case{2, {0, 1, 2, 3, 2, 0}}, Case{4, {0, 1, 2, 3, 2, 1, 2, 3, 2, 0}}}) {
    Spectator spectator;
    spectator.SetTimeScale(0);
    spectator.animator.setClip(
        {{.Speed = 0.1, .LoopFrameCount = 1, .PlayCount = clip.play_count, .FrameCount = 4}}, AtlasPage{});
    spectator.Watch(6);
    // One frame more than listed is needed, since its arrival marks the end of the rest.
    ASSERT_GE(spectator.frames.size(), clip.frames.size() + 1) << clip.play_count;
    EXPECT_TRUE(std::equal(clip.frames.begin(), clip.frames.end(), spectator.frames.begin()))
        << testing::PrintToString(spectator.frames);
    const std::size_t rested = clip.frames.size() - 1;
    const double rest = spectator.times.at(rested + 1) - spectator.times.at(rested);
    EXPECT_GE(rest, 3) << clip.play_count;
    // The extra 0.2 seconds allow for the clip's step of 0.1 and the ticks of 1/60.
    EXPECT_LE(rest, 5.2) << clip.play_count;
  }
}

}  // namespace
}  // namespace screens
