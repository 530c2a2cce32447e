/*
 * Plays real matches in a test arena, stepped frame by frame, and checks what the match cameras
 * show. Most checks project world points through a camera's lens and ask whether they land on the
 * canvas, which ties camera placement, lens choice and screen shape into one test. The rally tests
 * film with the current play camera and skip frames in which the cut-scene or video-check camera
 * is active. The line-up and celebration tests drive a separate cut-scene camera built by a
 * fixture. Loops that skip frames also count the frames they did judge, so a match with no play
 * cannot pass.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/player/player_handler.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"
#include "match_view/cameras/camera_layout.h"
#include "match_view/cameras/cut_scene_camera.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/cameras/game_play_camera_handler.h"
#include "match_view/cameras/video_check_camera.h"
#include "tests/match_view/arena_world.h"

namespace screens {
namespace {

using engine::Vec2;
using engine::Vec3;
using match::CameraTargetPoint;

// The angle between two rotations. A quaternion and its negative are the same rotation, hence the
// absolute value; rounding can push the dot product of equal rotations just over 1, where acos
// gives NaN, hence the cap.
float Degrees(engine::Quat from, engine::Quat to) {
  const float cosine = std::min(1.0f, std::abs(glm::dot(from, to)));
  return glm::degrees(2 * std::acos(cosine));
}

/// A rig of the arena's kind beside the match's own, so that the rally does not move it.
GamePlayCameraHandler& AddRig(test::ArenaWorld& arena) {
  CameraRigLayout layout{.MoveSpeed = 1.5f, .RotateSpeed = 1.5f, .AllPoint = {}};
  // Only these two viewpoints exist on the rig, so any other target, such as TeamBSrv or SPKLeft,
  // is a missing one.
  layout.AllPoint["TeamASrv"] = {{-11, 4.4f, -8}, {-5.6f, 1, -3}};
  layout.AllPoint["TeamACourt"] = {{-10.7f, 6.3f, -11.8f}, {-2.9f, 1, -2.8f}};
  auto& rig = GamePlayCameraHandler::Create(*arena.scene, layout);
  rig.SetActive(true);
  return rig;
}

TEST(MatchCameras, TheScreenShapeChoosesTheLenses) {
  struct Case {
    Vec2 pixels;
    float serve, rally;
    Vec2 shift;
  };
  for (const Case& screen :
       {Case{{1280, 720}, 23, 27, {-0.05f, 0.07f}}, Case{{2400, 1080}, 24, 28, {0, 0}}}) {
    test::ArenaWorld arena;
    // The shape is set before Start, so the match starts up on this screen and not on the default
    // one.
    arena.screen().pixels = screen.pixels;
    ASSERT_TRUE(arena.Start());
    const auto& rig = arena.Find<GamePlayCameraHandler>();
    EXPECT_EQ(rig.Srvfocal, screen.serve) << screen.pixels.x;
    EXPECT_EQ(rig.ingamefocal, screen.rally);
    EXPECT_EQ(rig.GamePlayCamera->cam->lens_shift, screen.shift);
  }
}

TEST(MatchCameras, AMoveEasesToItsViewpointAndAMissingOneOnlyRefocuses) {
  test::ArenaWorld arena;
  ASSERT_TRUE(arena.Start());
  GamePlayCameraHandler& rig = AddRig(arena);
  GamePlayCamera& camera = *rig.GamePlayCamera;
  const engine::Node& court = *rig.node().FindChild("TeamACourt");

  rig.StartMove(CameraTargetPoint::TeamACourt);
  EXPECT_EQ(camera.targetFocalLength, rig.ingamefocal);
  arena.Step();
  // StartMove sets the target focal length at once, but after a single step the camera must still
  // be over a metre short of the viewpoint.
  EXPECT_GT(glm::distance(camera.node().Position(), court.Position()), 1) << "it eases, it does not jump";
  ASSERT_TRUE(arena.RunUntil([&] { return !camera.Ismove; }, 10));
  // The move may end a little short of its viewpoint, so place, heading and lens are compared with
  // tolerances.
  EXPECT_LT(glm::distance(camera.node().Position(), court.Position()), 0.2f);
  EXPECT_LT(Degrees(camera.node().Rotation(), court.Rotation()), 3);
  EXPECT_NEAR(camera.cam->focal_length, rig.ingamefocal, 0.5f);

  const Vec3 stood = camera.node().Position();
  // The serve target comes first on purpose: it sets Srvfocal, so finding ingamefocal below proves
  // that SyncTransform changed the lens. Without it the value would be left over from the move to
  // TeamACourt.
  rig.StartMove(CameraTargetPoint::TeamBSrv);
  rig.SyncTransform(CameraTargetPoint::SPKLeft);
  arena.Run(1);
  EXPECT_EQ(camera.targetFocalLength, rig.ingamefocal);
  // Exact equality is meant: with no viewpoint to go to, the camera must not drift at all during
  // the second.
  EXPECT_EQ(camera.node().Position(), stood);
  rig.StartMove(CameraTargetPoint::TeamBSrv);
  EXPECT_EQ(camera.targetFocalLength, rig.Srvfocal);
  EXPECT_FALSE(camera.Ismove);
}

// Screen points are measured from the middle of the canvas, so the limit is half its size: on a
// canvas 1280 wide, x = 650 is outside. A point behind the camera can still project to coordinates
// within the limits, which is why z must be positive.
bool InPicture(engine::World& world, const engine::Camera& lens, Vec3 point) {
  const Vec3 seen = lens.WorldToScreenPoint(point);
  const Vec2 half = world.screen().CanvasSize() / 2.0f;
  return seen.z > 0 && std::abs(seen.x) < half.x && std::abs(seen.y) < half.y;
}

bool Filming(const test::ArenaWorld& arena) {
  return !arena.Find<CutSceneCamera>().ActiveInHierarchy() &&
         !arena.Find<VideoCheckCamera>().ActiveInHierarchy();
}

// Both rigs, and a screen a good deal wider than the one the viewpoints were placed for.
TEST(MatchCameras, TheBallAndItsLandingMarkStayInThePictureThroughRallies) {
  for (const int rig : {0, 1}) {
    test::ArenaWorld arena({.seed = 3});
    arena.screen().pixels = {2400, 1080};
    ASSERT_TRUE(arena.Start());
    match::GameHandler& game = test::ArenaWorld::game();
    game.PlayerTeam->AutoPlay = true;
    if (rig == 1) game.changeCameraType();
    const match::Ball& ball = *game.Ball;
    int watched = 0;
    int points = 0;
    arena.events().OnPointWin.Subscribe(*game.Ball, [&] { ++points; });
    arena.events().OnPointLose.Subscribe(*game.Ball, [&] { ++points; });
    // A skipped frame still reaches the Step in the loop's header, so continue cannot stall the
    // clock. A failed ASSERT leaves the whole test, so the first bad frame is the one reported.
    for (const double end = arena.RealTime() + 120; arena.RealTime() < end; arena.Step()) {
      if (!ball.IsInGame() || !Filming(arena)) continue;
      const engine::Camera& lens = *GamePlayCamera::Instance->cam;
      ++watched;
      ASSERT_TRUE(InPicture(arena, lens, ball.Position())) << "rig " << rig << " at " << arena.RealTime();
      // The landing mark is judged only while it shows; its position means nothing otherwise.
      if (ball.Ball_Fall_Pos->ActiveInHierarchy()) {
        ASSERT_TRUE(InPicture(arena, lens, ball.Ball_Fall_Pos->Position())) << "rig " << rig;
      }
    }
    // These two keep the loop from passing on nothing: at least four points must be played and
    // more than 300 frames judged on each rig.
    EXPECT_GT(points, 3) << "rig " << rig;
    EXPECT_GT(watched, 300) << "rig " << rig;
  }
}

// The user's player about to touch the ball carries the selection ring: he must be seen whole, feet and
// head, for as long as he acts, on both rigs and on a narrow and a wide screen.
TEST(MatchCameras, TheActingPlayerStaysInThePictureThroughRallies) {
  constexpr float kHeadHeight = 1.9f;
  struct Case {
    int rig;
    engine::Vec2 pixels;
  };
  for (const Case& row :
       {Case{0, {1280, 720}}, Case{1, {1280, 720}}, Case{0, {2400, 1080}}, Case{1, {2400, 1080}}}) {
    SCOPED_TRACE(testing::Message() << "rig " << row.rig << " at " << row.pixels.x << "x" << row.pixels.y);
    test::ArenaWorld arena({.seed = 5});
    arena.screen().pixels = row.pixels;
    ASSERT_TRUE(arena.Start());
    match::GameHandler& game = test::ArenaWorld::game();
    game.PlayerTeam->AutoPlay = true;
    if (row.rig == 1) game.changeCameraType();
    const engine::Node& ring = *game.selectedPlayerVFX;
    std::set<const engine::Node*> actors;
    int watched = 0;
    for (const double end = arena.RealTime() + 90; arena.RealTime() < end; arena.Step()) {
      if (!game.Ball->IsInGame() || !Filming(arena) || !ring.ActiveInHierarchy() || !ring.Parent()) continue;
      const engine::Camera& lens = *GamePlayCamera::Instance->cam;
      // The ring hangs under the player it marks, so its parent's position is that player's feet,
      // and a ring without a parent marks nobody.
      const Vec3 feet = ring.Parent()->Position();
      ++watched;
      actors.insert(ring.Parent());
      ASSERT_TRUE(InPicture(arena, lens, feet)) << ring.Parent()->Name() << " at " << arena.RealTime();
      ASSERT_TRUE(InPicture(arena, lens, feet + Vec3(0, kHeadHeight, 0)))
          << ring.Parent()->Name() << " at " << arena.RealTime();
    }
    // Enough frames of play, and more than one player acting, for the check to mean something.
    EXPECT_GT(watched, 300);
    // The set holds each player once however often he acts, so this asks for three different ones.
    EXPECT_GT(actors.size(), 2u);
  }
}

struct CutScene : testing::Test {
  CutScene() {
    // ASSERT macros return from the function and cannot be used in a constructor, so a failed
    // start is recorded with EXPECT.
    EXPECT_TRUE(arena.Start());
    engine::Node& arena_node = *arena.scene->FindChild("Arena");
    camera = &CutSceneCamera::Create(arena_node, CameraLayout::Load(arena.assets()), *arena.scene);
  }

  test::ArenaWorld arena;
  CutSceneCamera* camera = nullptr;
};

TEST_F(CutScene, ALineupTracksFromTheSecondPlayerToTheFifthInFiveSeconds) {
  match::TeamHandler& side = *test::ArenaWorld::game().TeamB;
  camera->TeamStartLineup(side);
  const float from = side.PlayerCollection.at(1)->node().Position().x;
  const float to = side.PlayerCollection.at(4)->node().Position().x;
  EXPECT_EQ(camera->node().Position(), Vec3(from, 0, -10));
  EXPECT_TRUE(camera->ActiveInHierarchy());
  EXPECT_EQ(camera->cam->focal_length, 14);
  const double start = arena.Time();
  arena.RunUntil([&] { return arena.Time() - start >= 2.5; });
  // RunUntil stops on the first step at or past 2.5 seconds, so the camera may be slightly beyond
  // halfway. A track 6 m long allows 0.18 + 0.01 = 0.19 m.
  EXPECT_NEAR(camera->node().Position().x, (from + to) / 2, std::abs(to - from) * 0.03f + 0.01f);
  arena.RunUntil([&] { return arena.Time() - start >= 5.5; });
  // Half a second after the track's end the camera must rest on the fifth player, to within a
  // millimetre.
  EXPECT_NEAR(camera->node().Position().x, to, 1e-3f);
}

// The whole line-up, feet to heads with a shoulder's width to spare, stays in the picture from the track's
// first frame to its last on a 16:9 and a 20:9 screen, and the middle of the track has it in the middle,
// standing low in the picture: no more than a fifth of it is floor under their feet.
TEST_F(CutScene, ALineupIsSeenWholeThroughoutItsTrackAndCentredHalfwayAlong) {
  constexpr float kHeadHeight = 1.9f;
  constexpr float kShoulder = 0.45f;
  for (const Vec2 pixels : {Vec2(1280, 720), Vec2(1600, 720)}) {
    SCOPED_TRACE(testing::Message() << pixels.x << "x" << pixels.y);
    arena.screen().pixels = pixels;
    for (match::TeamHandler* side : {test::ArenaWorld::game().TeamA, test::ArenaWorld::game().TeamB}) {
      // The players must take their places before the camera starts, because the track's ends come
      // from where the second and fifth players stand.
      side->TeamPlayersArrangeHandler->StartLineup();
      camera->TeamStartLineup(*side);
      const double start = arena.Time();
      bool halfway_checked = false;
      for (; arena.Time() - start <= 5.2; arena.Step()) {
        float left = 1e9f;
        float right = -1e9f;
        float feet_height = -1e9f;
        for (const match::PlayerHandler* player : side->PlayerCollection) {
          const Vec3 feet = player->node().Position();
          // Two opposite corners of the player's outline: for feet at x = 2 they are 1.55 at the
          // floor and 2.45 at head height.
          for (const Vec3 point : {feet - Vec3(kShoulder, 0, 0), feet + Vec3(kShoulder, kHeadHeight, 0)}) {
            ASSERT_TRUE(InPicture(arena, *camera->cam, point))
                << player->node().Name() << " at " << arena.Time() - start;
          }
          const float x = camera->cam->WorldToScreenPoint(feet).x;
          left = std::min(left, x);
          right = std::max(right, x);
          // The highest feet on the screen are kept, as they have the most floor beneath them.
          feet_height = std::max(feet_height, camera->cam->WorldToScreenPoint(feet).y);
        }
        // Frames need not fall on 2.5 seconds exactly, so the first one at or after it is taken,
        // and only once.
        if (!halfway_checked && arena.Time() - start >= 2.5) {
          halfway_checked = true;
          const float width = arena.screen().CanvasSize().x;
          // Zero is the middle of the screen; on a canvas 1280 wide the line-up's middle may be
          // off by 38.4 units.
          EXPECT_NEAR((left + right) / 2, 0, width * 0.03f);
          const float height = arena.screen().CanvasSize().y;
          // Adding half the height turns a distance from the middle into one from the bottom edge.
          // On a canvas 720 high the feet must be less than 144 up, which is y below -216.
          EXPECT_LT(feet_height + height / 2, height / 5) << "the floor under the line-up";
        }
      }
      EXPECT_TRUE(halfway_checked);
    }
  }
}

// Either a dolly at 0.2 m a second or a pan at 2 degrees a second: never both, never twice as fast.
TEST_F(CutScene, ANewCelebrationStopsTheMotionBeforeIt) {
  engine::Node& first = arena.scene->AddChild("First");
  first.SetPosition({-3, 0, 1});
  engine::Node& second = arena.scene->AddChild("Second");
  second.SetPosition({4, 0, -2});
  second.SetEulerAngles({0, 200, 0});
  second.SetLocalScale(1.1f);
  for (int shot = 0; shot < 6; ++shot) {
    camera->Land(first);
    // The first shot is cut off while still moving. If its motion lived on, it would add to the
    // second shot's and spoil the speeds measured below.
    arena.Run(0.3f);
    camera->Land(second);
    EXPECT_LT(glm::distance(camera->node().Position(), second.Position()), 0.01f);
    EXPECT_EQ(camera->node().LocalScale(), Vec3(1.1f));
    const Vec3 place = camera->node().Position();
    const engine::Quat heading = camera->node().Rotation();
    const double start = arena.Time();
    arena.Run(1);
    // Run may end a little off one second, so the expected distances use the time that really
    // passed.
    const float seconds = static_cast<float>(arena.Time() - start);
    const float moved = glm::distance(camera->node().Position(), place);
    const float turned = Degrees(camera->node().Rotation(), heading);
    // Over one second a dolly moves 0.19 to 0.21 m and turns under 0.1 degrees, while a pan turns
    // 1.9 to 2.1 degrees and moves under 0.1 mm.
    const bool dolly = std::abs(moved - 0.2f * seconds) < 0.01f && turned < 0.1f;
    const bool pan = moved < 1e-4f && std::abs(turned - 2 * seconds) < 0.1f;
    EXPECT_TRUE(dolly != pan) << "moved " << moved << " turned " << turned << " in " << seconds;
  }
}

}  // namespace
}  // namespace screens
