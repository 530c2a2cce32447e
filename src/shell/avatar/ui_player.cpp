/*
 * Builds a dressed 3D player on a stand and plays idle or celebration clips on it. init tears down
 * the earlier figure, builds a new one and schedules SettleIn, which starts the idle motion, or
 * removes the figure if it is still hidden. Dance and goIdleAnim go through Run, which stops the
 * running task first, so one routine at a time drives the animator. The layout must have set
 * stand_ before init gets a look to build.
 */
#include "shell/avatar/ui_player.h"

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/render/effects/floor_shadow.h"
#include "engine/scene/world.h"
#include "match/athlete/dressing.h"
#include "model/items/game_item.h"
#include "model/player/player_class.h"

namespace screens {
namespace {

constexpr const char* kIdleStates[] = {"Menu0", "Menu1"};
constexpr const char* kCelebrations[] = {"Win_Point_7", "Win_Point_1"};
constexpr float kIdleFade = 0.05f;
/// The next motion starts this many seconds before a clip ends.
constexpr float kOverlap = 0.1f;
constexpr float kCelebrationLead = 1;

engine::ImagePtr TextureOf(engine::World& world, const UIPlayer::Kit& kit) {
  return kit ? world.assets().FindTexture(kit->assetId) : nullptr;
}

}  // namespace

void UIPlayer::init(Look look, Kit home_kit, Kit away_kit, bool with_animation) {
  // Also cancels a SettleIn still pending from an earlier init, which would otherwise act on the
  // new figure.
  Deactive();
  appearance = std::move(look);
  HomeKitId = std::move(home_kit);
  AwayKitId = std::move(away_kit);
  BaseColor = HomeKitId ? HomeKitId->colorId : "";
  withanim = with_animation;
  if (engine::ImagePtr texture = TextureOf(world(), HomeKitId)) KitHTextureModel = texture;
  if (engine::ImagePtr texture = TextureOf(world(), AwayKitId)) KitATextureModel = texture;
  if (appearance) BuildFigure();
  if (!body) return;
  SetActive(true);
  // A screen may fill its avatar before it opens.
  Invoke(0, [this] { SettleIn(); });
}

void UIPlayer::init(const model::PlayerPtr& card, Kit home_kit, Kit away_kit, bool with_animation) {
  // The aliasing pointer aims at the card's appearance but shares ownership of the card. A null
  // card gives a null look, which removes the old figure and builds none.
  init(card ? Look(card, &card->appearance) : nullptr, std::move(home_kit), std::move(away_kit),
       with_animation);
}

void UIPlayer::BuildFigure() {
  body = match::Body::Create(*stand_, appearance->Body);
  if (!body) return;
  body->node().Get<engine::FloorShadow>()->by_limb = false;
  match::DressSkin(*body, *appearance);
  Wear(KitHTextureModel, HomeKitId);
  // A named head that cannot be attached removes the whole figure, and init then stops for want of
  // a body; an empty name just skips the step.
  if (!appearance->Head.empty() && !body->AttachHead(appearance->Head)) return Deactive();
  match::DressFace(*body, *appearance);
  match::DressHair(*body, *appearance);
  match::DressBeard(*body, *appearance);
}

void UIPlayer::SettleIn() {
  if (!ActiveInHierarchy()) return Deactive();
  // A dance started since init keeps running instead of being replaced by the idle motion.
  if (withanim && !routine_.Running()) goIdleAnim();
}

void UIPlayer::Deactive() {
  StopAllTasks();
  CancelInvoke();
  if (body) body->node().Destroy();
}

void UIPlayer::ChangeKit() {
  if (!body) return;
  // A tried-on kit with another texture counts as not home, so the swap leads to the home kit.
  const bool at_home = match::WornKit(*body) == KitHTextureModel;
  Wear(at_home ? KitATextureModel : KitHTextureModel, at_home ? AwayKitId : HomeKitId);
}

void UIPlayer::ChangeKit(const Kit& kit) {
  if (const engine::ImagePtr texture = TextureOf(world(), kit)) Wear(texture, kit);
}

void UIPlayer::Wear(const engine::ImagePtr& texture, const Kit& kit) {
  BaseColor = kit ? kit->colorId : "";
  if (!body) return;
  match::DressKit(*body, texture);
  match::DressGear(*body, *appearance, BaseColor, {});
}

void UIPlayer::Dance() { Run(Celebrate()); }

void UIPlayer::goIdleAnim() { Run(IdleLoop()); }

void UIPlayer::Active() {
  engine::LogInfo("Active {}", node().Name());
  SetActive(true);
  if (withanim) goIdleAnim();
}

void UIPlayer::HoldPose(std::string_view state, float seconds) {
  // Keeps a pending SettleIn from starting the idle motion over the pose.
  withanim = false;
  StopAllTasks();
  if (!body) return;
  engine::Animator& animator = body->animator();
  // A motion that is stopped never finishes blending in, so the pose is taken whole.
  animator.SetPoseSmoothing(0);
  // Played from the start first, so that CurrentLength refers to this clip. The second Play takes
  // a fraction: 0.5 s into a 2 s clip gives 0.25.
  animator.Play(state, 0);
  const float length = animator.CurrentLength();
  animator.Play(state, length > 0 ? seconds / length : 0);
  animator.SetSpeed(0);
}

void UIPlayer::Run(engine::Task routine) {
  SetActive(true);
  StopAllTasks();
  if (!body) return;
  // HoldPose leaves the speed at 0, which would freeze the new motion.
  body->animator().SetSpeed(1);
  routine_ = StartTask(std::move(routine));
}

engine::Task UIPlayer::IdleLoop() {
  // Picked once, so the same clip repeats until another routine starts. A 2 s clip is faded into
  // itself after 1.9 s.
  const char* state = world().cosmetic_random().Pick(kIdleStates);
  while (body) {
    body->animator().CrossFade(state, kIdleFade);
    co_await engine::GameSeconds(body->animator().CurrentLength() - kOverlap);
  }
}

engine::Task UIPlayer::Celebrate() {
  body->animator().Play(world().cosmetic_random().Pick(kCelebrations), 0);
  co_await engine::GameSeconds(kCelebrationLead);
  // With a 3 s clip the idle motion begins 1 + 2.9 = 3.9 s after the start.
  co_await engine::GameSeconds(body->animator().CurrentLength() - kOverlap);
  co_await IdleLoop();
}

}  // namespace screens
