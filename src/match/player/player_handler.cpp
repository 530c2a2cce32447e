/*
 * Puts a player on the court and holds what his actions share: body, colliders, label, speed and
 * skill. Create finds a body and calls Init, which sets the parts up in an order where later steps
 * use earlier ones. From then on the animations steer him through OnAnimationEvent, which opens
 * and closes his hands and triggers the contact checks. ResetForNewPoint clears what a rally has
 * left behind.
 */
#include "match/player/player_handler.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "match/athlete/dressing.h"
#include "match/ball/ball.h"
#include "match/court/court_layout.h"
#include "match/game/game_handler.h"
#include "match/game/game_speed.h"
#include "match/player/ik_manager.h"
#include "match/player/player_move_handler.h"
#include "match/team/team_handler.h"
#include "match/team/team_players_arrange_handler.h"
#include "model/team/team_class.h"

namespace match {

using engine::BoxCollider;
using engine::Node;
using engine::Vec3;

namespace {

constexpr std::string_view kLeftHandBone = "LeftHand";
constexpr std::string_view kRightHandBone = "RightHand";
constexpr float kLiberoPace = 3;

BoxCollider& AddCollider(Node& node, std::string_view tag, Vec3 size, Vec3 center = Vec3(0)) {
  node.SetTag(std::string(tag));
  return node.Add<BoxCollider>(size, center);
}

/// The node goes with it: a hand's socket follows its bone only while it is switched on.
void Switch(BoxCollider& collider, bool on) {
  collider.SetEnabled(on);
  collider.SetActive(on);
}

}  // namespace

PlayerHandler& PlayerHandler::Create(match::TeamHandler& side, const model::PlayerClass& card) {
  // The card's own body is tried first, then the base body. Without either there is nothing to
  // play with, and Create throws.
  Body* body = Body::Create(side.node(), card.appearance.Body);
  if (!body) body = Body::Create(side.node(), kBaseBody);
  if (!body) throw std::runtime_error(fmt::format("There is no body model for {}", card.id));
  body->node().SetName(card.appearance.Body);
  auto& player = body->node().Add<PlayerHandler>();
  // Must be set before Init, which reads the team's kits through it.
  player.TeamHandler = &side;
  player.Init(card);
  return player;
}

void PlayerHandler::Init(const model::PlayerClass& card) {
  gameHandler = GameHandler::ins;
  // He plays with a PlayerClass of his own, filled from the card.
  Player = std::make_shared<model::PlayerClass>();
  Player->Clone(card);
  // For any other rarity MySkill stays empty, which is why each use of it is checked.
  if (Player->rarity == model::PlayerRarity::Str) MySkill.emplace();
  // The animator comes first: AddColliders needs its bones, and PlayAnim goes through it.
  anim = node().Get<engine::Animator>();
  anim->OnEvent.Subscribe(*this, [this](const engine::AnimationEvent& event) { OnAnimationEvent(event); });
  PlayerMoveHandler = &node().Add<match::PlayerMoveHandler>();
  node().Add<IKManager>();
  // A player as tall as kBodyHeight keeps scale 1, one a tenth taller gets 1.1.
  node().SetLocalScale(static_cast<float>(Player->height) / kBodyHeight);
  // Comes before LoadPlayer, which closes the hand colliders and needs them to exist.
  AddColliders();
  LoadPlayer();
  // In a tutorial he has no label, so CriticalShootObject stays null.
  if (!gameHandler->InTutorialStage) TakeLabel();
  SetSpeed();
}

void PlayerHandler::AddColliders() {
  const CourtLayout& layout = CourtLayout::Load(world().assets());
  // The hands' boxes hang on the bones and move with the animation; the block's box is a child of
  // the player himself.
  HandColliderLeft = &AddCollider(anim->Socket(kLeftHandBone), tag::kHand, layout.HandColliderSize);
  HandColliderRigh = &AddCollider(anim->Socket(kRightHandBone), tag::kHand, layout.HandColliderSize);
  blkCollider = &AddCollider(node().AddChild("Block"), tag::kBlock, layout.BlockColliderSize,
                             layout.BlockColliderCenter);
}

void PlayerHandler::LoadPlayer() {
  // The libero wears the away kit, entry 1, and the others the home kit, entry 0. The colour and
  // the texture must come from the same kit.
  IndexInKit = IsLibero() ? 1 : 0;
  const model::GameItemPtr& kit = IsLibero() ? TeamHandler->Team->awayKit : TeamHandler->Team->homeKit;
  DressForMatch(*node().Get<Body>(), Player->appearance, TeamHandler->KitsTextureModel.at(IndexInKit),
                kit ? kit->colorId : "", Player->number);
  ChangeHandCollider(0);
  // Taken once here and used by PlayAnim whenever no speed is given.
  DefultSpeed = GameSpeed();
  SetAnimSpeed(DefultSpeed);
}

void PlayerHandler::TakeLabel() {
  CriticalShootObject = gameHandler->View.HUDControl->GetPlayerTopHead();
  // The HUD may have no label to give, hence the check here and in OnEnable and OnDisable.
  if (CriticalShootObject) CriticalShootObject->SyncWithPlayer(*this);
  if (MySkill) MySkill->CriticalShoot = CriticalShootObject;
}

// The labels are the HUD's, and when the scene is unloaded the HUD may go first.
void PlayerHandler::OnEnable() {
  if (CriticalShootObject && gameHandler->View.HUDControl.IsAttached()) CriticalShootObject->active();
}

void PlayerHandler::OnDisable() {
  if (CriticalShootObject && gameHandler->View.HUDControl.IsAttached()) CriticalShootObject->HideLabel();
}

const ArenaPoint& PlayerHandler::Half() const { return TeamHandler->Half(); }

Ball& PlayerHandler::ball() const { return *gameHandler->Ball; }

bool PlayerHandler::IsLibero() const { return Player->post == model::Post::L; }

void PlayerHandler::SetSpeed() {
  // With a base speed of 2 the libero is given 6 and everyone else 2.
  PlayerMoveHandler->init(gameHandler->GamePhysicParametrs.base_speed * (IsLibero() ? kLiberoPace : 1));
}

void PlayerHandler::ResetForNewPoint() {
  // Drops delayed calls that are still pending, such as a set planned by GoPass for the rally that
  // has just ended.
  CancelInvoke();
  ChangeHandCollider(0);
  // After a spike that met no ball this may still be true, and LateUpdate would then report a
  // contact in the next rally.
  CheckSpackHandAndBall = false;
  ActionButton3Skill = nullptr;
  SetSpeed();
}

float PlayerHandler::BallDistanceFromRightHand() const {
  return glm::distance(ball().Position(), anim->BonePosition(kRightHandBone));
}

void PlayerHandler::PlayAnim(std::string_view name, std::optional<float> speed) {
  anim->Play(name);
  // Sets the speed on every call, so one given for an earlier animation, such as the spike's 1.0,
  // does not carry over.
  SetAnimSpeed(speed.value_or(DefultSpeed));
}

void PlayerHandler::PlayAnim(std::string_view name, float normalized_time, float speed) {
  anim->Play(name, normalized_time);
  SetAnimSpeed(speed);
}

void PlayerHandler::CrossFade(std::string_view name, float normalized_duration) {
  anim->CrossFade(name, normalized_duration);
}

void PlayerHandler::SetTrigger(const std::string& name) { anim->SetTrigger(name); }

void PlayerHandler::SetBool(const std::string& name, bool value) { anim->SetBool(name, value); }

void PlayerHandler::SetAnimSpeed(float speed) { anim->SetSpeed(speed); }

void PlayerHandler::OnAnimationEvent(const engine::AnimationEvent& event) {
  // The names must match the events in the animation clips to the letter. An event with any other
  // name is ignored.
  if (event.name == "ChangeHandCollider") return ChangeHandCollider(event.value);
  if (event.name == "ChangeLeftHandCollider") return ChangeLeftHandCollider(event.value);
  if (event.name == "ChangeRightHandCollider") return ChangeRightHandCollider(event.value);
  if (event.name == "CheckSPK") return CheckSPK();
  if (event.name == "ServiceAnimEvent") return ServiceAnimEvent();
  if (event.name == "BallCollideHand") return BallCollideHand();
  if (event.name == "EndAnimationEvent") return EndAnimationEvent();
}

void PlayerHandler::ChangeHandCollider(int status) {
  ChangeLeftHandCollider(status);
  ChangeRightHandCollider(status);
}

void PlayerHandler::ChangeLeftHandCollider(int status) { OpenCollider(*HandColliderLeft, status); }

void PlayerHandler::ChangeRightHandCollider(int status) { OpenCollider(*HandColliderRigh, status); }

void PlayerHandler::OpenCollider(BoxCollider& hand, int status) {
  // A status of 1 opens the block's box while he is blocking and otherwise the given hand. Any
  // other status closes both, whatever he is doing, because acting may have changed since the box
  // was opened. Closing one hand therefore closes the block too.
  if (status == 1) return Switch(acting == PlayerAction::BLK ? *blkCollider : hand, true);
  Switch(hand, false);
  Switch(*blkCollider, false);
}

void PlayerHandler::AddSkillAmount(int amount) {
  // Nothing is earned in a tutorial or by a player without a skill.
  if (MySkill && !gameHandler->InTutorialStage) MySkill->AddAmount(amount);
}

void PlayerHandler::ResetSkill() {
  if (MySkill) MySkill->Reset();
}

const model::SkillData* PlayerHandler::GetSkillForEffect(model::SkillDataEffect effect) const {
  // The first skill in the tree's order wins when several have the effect. A node may hold no
  // skill data and is then passed over. The pointer returned belongs to the skill tree, so it must
  // not be kept beyond the player's data.
  for (const model::PlayerSkillNode& each : Player->skillTree.SkillCollection) {
    const model::SkillData* skill = each.SkillData.get();
    if (skill && skill->effect == effect && TeamHandler->IsSkillTriggerSync(skill->trigger)) return skill;
  }
  return nullptr;
}

void PlayerHandler::Trace(std::string_view what) const {
  if (DEBUGMODE) engine::LogInfo("{} {}   {}", what, node().Name(), engine::EnumName(acting));
}

}  // namespace match
