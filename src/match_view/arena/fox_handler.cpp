/*
 * Runs the mascot as an endless coroutine that picks an idle, a dance or a walk at random and
 * waits for it to end before picking again. The acts steer by setting LookTarget, and Update turns
 * the figure towards it every frame. Point1 and Point2 have to outlive the component, which only
 * keeps pointers to them.
 */
#include "match_view/arena/fox_handler.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "match_view/cameras/game_play_camera.h"

namespace screens {

using engine::GameSeconds;
using engine::Task;
using engine::Vec3;

namespace {

enum class Act { Idle, Dance, Walk };
constexpr Act kActs[] = {Act::Idle, Act::Dance, Act::Walk};

constexpr int kIdles = 4;
constexpr int kDances = 3;
constexpr float kFirstWait = 2;
constexpr float kSettleSeconds = 0.3f;
constexpr float kWalkSpeed = 2;
constexpr float kArrivalDistance = 0.2f;

}  // namespace

void FoxHandler::Start() {
  animator_ = node().Get<engine::Animator>();
  StartTask(Cycle());
}

// The target is taken at the figure's own height, so that it turns without tilting.
void FoxHandler::Update() { node().LookAt({LookTarget.x, node().Position().y, LookTarget.z}); }

Task FoxHandler::Cycle() {
  co_await GameSeconds(kFirstWait);
  while (true) {
    switch (world().cosmetic_random().Pick(kActs)) {
      case Act::Idle: co_await Perform("Idle", kIdles); break;
      case Act::Dance: co_await Perform("Dance", kDances); break;
      case Act::Walk: co_await Walk(); break;
    }
  }
}

Task FoxHandler::Perform(const char* kind, int variants) {
  // States are numbered from 1, so with 4 variants this plays one of "Idle_1" to "Idle_4", and the
  // animator needs them all.
  animator_->Play(fmt::format("{}_{}", kind, world().cosmetic_random().Range(1, variants + 1)));
  if (GamePlayCamera::Instance) LookTarget = GamePlayCamera::Instance->node().Position();
  co_await GameSeconds(kSettleSeconds);
  // The length is read only after the settling wait, so an act lasts 0.3 seconds plus the length
  // of the state then playing.
  co_await GameSeconds(animator_->CurrentLength());
}

Task FoxHandler::Walk() {
  const auto distance_to = [this](Vec3 point) { return glm::distance(node().Position(), point); };
  const Vec3 first = Point1->Position();
  const Vec3 second = Point2->Position();
  // Heads for the farther end: standing 1 from Point1 and 5 from Point2, it walks to Point2. At 2
  // units a second it stops 0.2 short, after about 2.4 seconds.
  const Vec3 target = distance_to(first) > distance_to(second) ? first : second;
  LookTarget = target;
  animator_->Play("walk");
  while (distance_to(target) > kArrivalDistance) {
    node().SetPosition(engine::MoveTowards(node().Position(), target, kWalkSpeed * world().DeltaTime()));
    co_await engine::NextFrame();
  }
}

}  // namespace screens
