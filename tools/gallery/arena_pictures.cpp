/*
 * Builds the real match scene inside a studio and freezes it in mid-rally. The studio's own set is
 * switched off, the scene is assembled and ticked until it settles, and only then are the ball and
 * the twelve posed athletes put in, so that no tick moves them before the picture is saved.
 */
#include "tools/gallery/arena_pictures.h"

#include "engine/animation/animator.h"
#include "match/ball/ball.h"
#include "match/game/game_handler.h"
#include "match/match_scene.h"
#include "match_view/arena/arena.h"
#include "tools/gallery/studio.h"

namespace gallery {
namespace {

using engine::Vec3;

struct Stance {
  Vec3 position;
  const char* state;
  float normalized_time;
};

/// Team A attacks from its right wing, into a block of two.
constexpr Stance kStances[] = {
    {{-2, 0, -3.1f}, "SPK", 0.4f},     {{-1.5f, 0, -0.4f}, "IDL_0", 0.2f}, {{-2.2f, 0, 1.4f}, "Front", 0.3f},
    {{-3.2f, 0, 3.4f}, "IDL_0", 0.5f}, {{-4.6f, 0, -1.6f}, "Front", 0.6f}, {{-5.6f, 0, 1.2f}, "IDL_0", 0.8f},
    {{0.5f, 0, -3.2f}, "BLK", 0.5f},   {{0.5f, 0, -2.3f}, "BLK", 0.48f},   {{2.2f, 0, 2.4f}, "IDL_0", 0.1f},
    {{5.2f, 0, 3}, "IDL_0", 0.4f},     {{6.6f, 0, 0}, "IDL_0", 0.7f},      {{5.4f, 0, -3.4f}, "IDL_0", 0.9f}};
constexpr Vec3 kBallPosition{-0.9f, 3.35f, -3.2f};
constexpr float kAthleteScale = 1.1f;
constexpr int kSettleFrames = 60;

void AddAthletes(Studio& studio) {
  int index = 0;
  for (const Stance& stance : kStances) {
    // The sign of x picks the side: below zero gets kit 0 and heading 90, the rest kit 1 and
    // heading 270, so the teams face opposite ways.
    const bool home = stance.position.x < 0;
    match::Body& body = studio.AddAthlete(index++, home ? 0 : 1, stance.position, home ? 90 : 270);
    body.node().SetLocalScale(kAthleteScale);
    body.animator().SetPoseSmoothing(0);
    body.animator().Play(stance.state, stance.normalized_time);
  }
}

}  // namespace

void DrawArena(Studio& studio, const std::string& path) {
  // Has to come first: it switches off whatever hangs from the root at that moment, which later
  // would include the match scene itself.
  studio.ClearSet();
  engine::Node& scene = studio.world().root().AddChild("Gameplay", false);
  match::GameHandler& game = match::BuildMatchScene(scene);
  screens::BuildArena(scene);
  scene.SetActive(true);
  game.View.AudienceController->Init();
  game.View.SourceCam[0]->SyncTransform(match::CameraTargetPoint::SPKRight);
  for (int frame = 0; frame < kSettleFrames; ++frame) studio.world().Tick(1.0f / 30);
  // Set after the settling ticks, which could otherwise carry the ball away from the spiker's
  // hand.
  game.Ball->node().SetPosition(kBallPosition);
  AddAthletes(studio);
  studio.Save(path);
}

}  // namespace gallery
