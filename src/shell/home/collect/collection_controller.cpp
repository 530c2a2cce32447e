/*
 * Plays the effect of icons bursting out at one point and flying to a target. The controller
 * spawns one `Collecting` for each request, or queues the request while its own node is inactive.
 * An effect spawns its icons, waits, and sends them off one by one; the last landing ends it, and
 * the controller then destroys it. Its waits run on real time.
 */
#include "shell/home/collect/collection_controller.h"

#include <algorithm>

#include "core/services/sound_effect_handler.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/elements.h"

namespace screens {
using engine::Node;
using engine::RealSeconds;
using engine::Vec3;
namespace tween = engine::tween;

namespace {

constexpr Vec3 kPunch{0, 30, 0};
constexpr float kSpawnGap = 0.01f;
// With 30 icons, spawning takes about 0.3 s, and the last one leaves 2.9 s after the first.
constexpr float kFlightGap = 0.1f;

}  // namespace

// An empty string means that the type has no picture; `Collecting::Init` then logs an error and
// ends the effect.
std::string ObjectTakeParticle::GetObject(TypeParticle type) const {
  return objCollection.IsCheck(type) ? objCollection.GetData(type) : std::string();
}

// Limits the icons, not the amount: 7 gives 7, 11 to 1000 give 10, 1001 gives 15 and anything
// above 50000 gives 30. Zero or less spawns none, and `Play` ends after its delay.
int Collecting::CulcCountParticle(int amount) {
  if (amount <= 10) return amount;
  if (amount <= 1000) return 10;
  if (amount <= 5000) return 15;
  if (amount <= 50000) return 20;
  return 30;
}

std::string Collecting::RemoveCharecter(std::string text, const std::vector<std::string>& remove) {
  for (const std::string& part : remove) {
    // An empty part would be found at every position and erase nothing, so the loop below would
    // not end.
    if (part.empty()) continue;
    // The search goes on from the cut, so a match that starts before it is left: taking "ab" out
    // of "aabb" gives "ab".
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at))
      text.erase(at, part.size());
  }
  return text;
}

void Collecting::Init(TypeParticle type, int count, std::optional<Vec3> start, Node* target) {
  Init(NodeInstantiateCollecting(type, count, start, target));
}

void Collecting::Init(const NodeInstantiateCollecting& request) {
  nodeInstantiateCollecting = request;
  typeParticle = request.Type;
  spawnLocation = request.StartPos.value_or(Vec3(0));
  endPosition = request.endPos;
  const std::string sprite = settings.objManager.GetObject(request.Type);
  if (sprite.empty()) {
    engine::LogError("Can't Find Object {}\nPlease Add Object To ObjManager", engine::EnumName(request.Type));
    return End();
  }
  AddCount = request.AddCount;
  // Nothing but its own end stops it: the match end switches the game clock off meanwhile.
  StartBackgroundTask(Play(sprite, CulcCountParticle(AddCount)));
}

// The sprite is taken by value because the coroutine outlives the caller's string.
engine::Task Collecting::Play(std::string sprite, int count) {
  for (int i = 0; i < count; ++i) {
    Spawn(sprite);
    co_await RealSeconds(kSpawnGap);
  }
  co_await RealSeconds(settings.delayCollecting);
  if (coins.empty()) co_return End();
  // The last one out is the first to fly.
  const std::vector<Node*> leaving(coins.rbegin(), coins.rend());
  // Walks a copy, since landings erase from `coins` while later icons still wait. Those waiting
  // stay in `coins`, so the effect cannot end before they have flown.
  for (Node* icon : leaving) {
    Fly(*icon);
    co_await RealSeconds(kFlightGap);
  }
}

void Collecting::Spawn(const std::string& sprite) {
  engine::Random& chance = world().cosmetic_random();
  Node& icon = ui::Picture(sprite).Named("Icon").Size(settings.icon_side).Build(*coinParent);
  icon.SetPosition({spawnLocation.x + chance.Range(settings.minX, settings.maxX),
                    spawnLocation.y + chance.Range(settings.minY, settings.maxY), 0});
  tween::PunchPosition(icon, kPunch, chance.Range(0.0f, 1.0f), 10, 1)
      .SetEase(engine::Ease::InOutElastic)
      .Unscaled();
  coins.push_back(&icon);
}

void Collecting::Fly(Node& icon) {
  // The spawn punch may still be running and would fight the flight over the position.
  tween::KillAll(icon);
  // A target that has gone takes the icon nowhere; it still lands, so the effect ends.
  const Vec3 target = endPosition ? endPosition->Position() : icon.Position();
  tween::Move(icon, target, settings.duration).SetEase(engine::Ease::InBack).Unscaled();
  // Landing hangs on a timer of the same length, not on the tween, so it comes even if the tween
  // is stopped.
  InvokeRealtime(settings.duration, [this, &icon] { Land(icon); });
}

void Collecting::Land(Node& icon) {
  // Erased before it is destroyed, so the list holds no pointer to a dead icon.
  std::erase(coins, &icon);
  icon.Destroy();
  core::PlaySound(core::SoundEffects::Coin);
  if (ui::Text* text = nodeInstantiateCollecting.TextTarget; text && !IsAnimText) tween::PauseAll(*text);
  if (coins.empty()) End();
}

// May destroy this effect, so callers do nothing after it.
void Collecting::End() {
  if (CollectionController* controller = collectionController) return controller->RemoveTask(*this);
  node().Destroy();
}

void CollectionController::AddTask(NodeInstantiateCollecting request) {
  if (node().ActiveInHierarchy()) return Init(std::move(request));
  TaskCollection.push_back(std::move(request));
}

void CollectionController::Init(NodeInstantiateCollecting request) {
  Collecting& started = ui::Spawn<Collecting>(node(), effect);
  running_.push_back(&started);
  if (!request.StartPos && DefultPositionStart) request.StartPos = DefultPositionStart->Position();
  // Set before `Init`, which may end the effect at once when its picture is missing; `End` needs
  // the controller to take it off `running_`.
  started.collectionController = this;
  started.Init(request);
}

void CollectionController::Init(std::vector<NodeInstantiateCollecting> requests) {
  for (NodeInstantiateCollecting& request : requests) Init(std::move(request));
}

void CollectionController::RemoveTask(Collecting& effect) {
  std::erase(running_, &effect);
  effect.node().Destroy();
}

void CollectionController::ChangeActive(bool active) const {
  if (ActiveSelf() != active) SetActive(active);
}

// The queue is emptied before its requests start, so enabling the node again does not replay them.
void CollectionController::OnEnable() { Init(std::exchange(TaskCollection, {})); }

}  // namespace screens
