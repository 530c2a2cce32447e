/*
 * Builds the ball with its body, landing markers and effects, and shows or hides them during play.
 * Create fills the pointers right after adding the component, and the other methods use them
 * unchecked. The markers hang under the ball's parent, so they stay put while the ball flies; the
 * effects hang under the ball. The critical glow changes places: UnParentEffect leaves it behind
 * and ActiveEffectCritical fetches it back.
 */
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/assets/model_instance.h"
#include "engine/physics/sphere_body.h"
#include "engine/render/effects/floor_shadow.h"
#include "engine/render/effects/particle_emitter.h"
#include "engine/render/effects/sprite_renderer.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "match/ball/ball.h"
#include "match/court/court_layout.h"
#include "match/court/floor_mark.h"
#include "match/game/game_handler.h"
#include "model/items/game_item.h"

namespace match {

using engine::Color;
using engine::Node;
using engine::ParticleEmitter;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kMarkerHeight = 0.03f;
constexpr int kMarkerRipples = 4;
// The index follows the order in which AddMarkers adds the children: P is 0, Ring 1 and Flash 2. A
// child added ahead of Flash would shift it.
constexpr int kMarkerFlashChild = 2;
/// An effect that is overdue by this much is left out.
constexpr float kOverdue = -0.001f;

constexpr Color kMarkerColor = Color::Hex(0xFFF27A);
constexpr Color kHalo = Color::Hex(0xFFFFFF, 0.8f);
constexpr float kHaloSize = 0.62f;
constexpr Color kFlame = Color::Hex(0xFFB028);
// Zero alpha lets the particles fade out as they cool.
constexpr Color kEmber = Color::Hex(0xFF3A10, 0);
constexpr Color kLightning = Color::Hex(0x9CF0FF);
constexpr Color kAfterglow = Color::Hex(0x6A48FF, 0);

// The sizes set the direction: the landing marker's ripples shrink from 2.2 to 0.8, closing in on
// the spot, while its flash grows from 1 to 2.2. ShowFallPOs asks for the particles by count
// through Emit.
ParticleEmitter::Settings Ripple(engine::ImagePtr image, float start_size, float end_size) {
  return {.image = std::move(image),
          .blend = engine::BlendMode::Transparent,
          .lifetime = Vec2(0.7f),
          .start_size = start_size,
          .end_size = end_size,
          .start_color = kMarkerColor,
          .end_color = kMarkerColor.WithAlpha(0),
          .on_floor = true,
          .follows_node = true,
          .stagger = 0.35f};
}

ParticleEmitter::Settings Blaze(Color hot, Color cold) {
  return {.rate = 140,
          .lifetime = {0.2f, 0.4f},
          .speed = {0.2f, 0.9f},
          .radius = 0.08f,
          .start_size = 0.6f,
          .end_size = 0.15f,
          .start_color = hot,
          .end_color = cold};
}

ParticleEmitter::Settings Glint(engine::ImagePtr image) {
  return {.image = std::move(image),
          .lifetime = Vec2(0.45f),
          .spin = Vec2(180),
          .start_size = 0.4f,
          .end_size = 1.5f,
          .follows_node = true};
}

}  // namespace

// A null item and an item whose texture is not found both end with the default texture. A model
// without a MeshRenderer is left as it is.
void SetBallTexture(Node& ball_model, const model::GameItemMetaClass* item) {
  engine::Assets& assets = ball_model.world().assets();
  engine::ImagePtr texture = item ? assets.FindTexture(item->assetId) : nullptr;
  if (!texture) texture = assets.FindTexture(kDefaultBallTexture);
  if (auto* surface = ball_model.GetInChildren<engine::MeshRenderer>())
    surface->material.main_texture = texture;
}

// Throws when the model cannot be loaded, before a Ball component exists. The ball starts on team
// A's side with its centre one radius above the floor.
Ball& Ball::Create(Node& parent) {
  Node& node = parent.AddChild("Ball");
  if (!engine::InstantiateModel(node, "Ball")) throw std::runtime_error("The model Ball is missing");
  node.SetPosition({-kHalfLength - 2, kBallRadius, 0});
  node.Add<engine::FloorShadow>(kBallRadius * 1.6f);
  auto& ball = node.Add<Ball>();
  ball.MyRig = &node.Add<engine::SphereBody>(kBallRadius);
  ball.AddMarkers(parent);
  ball.AddEffects();
  return ball;
}

// Both the landing marker and its child P start hidden: the first waits for ShowFallPOs, the
// second for an actual contact with the court.
void Ball::AddMarkers(Node& parent) {
  engine::Assets& assets = world().assets();
  Ball_Fall_Pos = &parent.AddChild("Ball_Fall_Pos", false);
  Ball_Fall_Pos->Add<ParticleEmitter>(Ripple(assets.Sprite("markers/Ripple"), 2.2f, 0.8f));
  AddFloorMark(*Ball_Fall_Pos, "P", "markers/BallMark", 0.34f).SetActive(false);
  AddFloorMark(*Ball_Fall_Pos, "Ring", "markers/Landing", 1.25f);
  Ball_Fall_Pos->AddChild("Flash").Add<ParticleEmitter>(Ripple(assets.Sprite("effects/Glow"), 1, 2.2f));
  BallFallPositionSprite = &AddFloorMark(parent, "BallMark", "markers/BallMark", 0.28f);
  HideFallSprite();
}

void Ball::AddEffects() {
  // The ball hides the middle of it; what shows around the ball sets it off against the crowd.
  node()
      .AddChild("Halo")
      .Add<engine::SpriteRenderer>(engine::SoftDisc(), Vec2(kHaloSize), engine::SpriteFacing::Camera)
      .material.color = kHalo;
  Trail = &node().Add<engine::TrailRenderer>();
  ChangeTrailStatues(false);
  Ball_VFX =
      &node().AddChild("Glint").Add<ParticleEmitter>(Glint(world().assets().Sprite("effects/Sparkle")));
  Effect = &node().AddChild("CriticalGlow", false).Add<ParticleEmitter>(Blaze(kFlame, kEmber));
  TrailPartical = {&node().AddChild("FireTrail", false), &node().AddChild("LightningTrail", false)};
  TrailPartical[0]->Add<ParticleEmitter>(Blaze(kFlame, kEmber));
  TrailPartical[1]->Add<ParticleEmitter>(Blaze(kLightning, kAfterglow));
}

void Ball::ChangeTrailStatues(bool on) {
  Trail->SetEnabled(on);
  Trail->emitting = on;
}

// Switching everything off first keeps fire and lightning from burning together. With `on` false
// the pick still draws from the cosmetic random numbers, but changes nothing visible.
void Ball::ChangeTrailParticalActivation(bool on) {
  for (Node* trail : TrailPartical) trail->SetActive(false);
  world().cosmetic_random().Pick(TrailPartical)->SetActive(on);
}

// The height of `position` is ignored, as the marker lies just above the floor. Except on a serve,
// the contact mark of the previous flight goes too.
void Ball::ShowFallPOs(Vec3 position, bool is_serve) {
  if (!is_serve) HideColidPoint();
  HideFallPos();  // Ends the ripples of the last flight.
  Ball_Fall_Pos->SetPosition({position.x, kMarkerHeight, position.z});
  Ball_Fall_Pos->SetActive(true);
  Ball_Fall_Pos->Get<ParticleEmitter>()->Emit(kMarkerRipples);
  Ball_Fall_Pos->Child(kMarkerFlashChild).Get<ParticleEmitter>()->Emit(1);
}

void Ball::HideFallPos() { Ball_Fall_Pos->SetActive(false); }

// Besides showing the mark, this records the point in LastBallFallPos and sets HasCourtMark, so it
// must run even where the mark itself does not matter. The mark is placed by the contact point,
// not relative to the predicted landing.
void Ball::ShowColidBallPoint(Vec3 point) {
  LastBallFallPos = point;
  HasCourtMark = true;
  Node& mark = *Ball_Fall_Pos->FindChild("P");
  mark.SetPosition({point.x, 0, point.z});
  mark.SetActive(true);
}

void Ball::HideColidPoint() { Ball_Fall_Pos->FindChild("P")->SetActive(false); }

void Ball::ShowFallSprite(Vec3 position) {
  BallFallPositionSprite->SetPosition(position);
  BallFallPositionSprite->SetActive(true);
}

void Ball::HideFallSprite() { BallFallPositionSprite->SetActive(false); }

void Ball::ActiveEffect(float delay) {
  ShowLater(delay, [this] { Ball_VFX->Emit(1); });
}

// Undoes UnParentEffect before showing the glow: it returns to the ball's centre, and fresh
// settings restore the rate that was set to 0. It stays off until the delay has passed, and in a
// tutorial it stays off altogether.
void Ball::ActiveEffectCritical(float delay) {
  Effect->SetActive(false);
  Effect->node().SetParent(node());
  Effect->node().SetLocalPosition(Vec3(0));
  Effect->node().SetLocalRotation(engine::kNoRotation);
  Effect->settings = Blaze(kFlame, kEmber);
  ShowLater(delay, [this] { Effect->SetActive(true); });
}

// Moving the glow to the ball's parent stops it from following the next flight.
// ActiveEffectCritical has to run before it can burn again.
void Ball::UnParentEffect() {
  Effect->node().SetParent(*node().Parent(), true);
  Effect->settings.rate = 0;  // It burns out where the ball was struck.
}

void Ball::ShowLater(float delay, engine::Action show) {
  // A delay of -0.5 is dropped, -0.0005 shows at once and 0.2 waits. Written as a negation, the
  // test also drops a delay that is not a number. The tutorial is checked now, not when the wait
  // ends.
  if (!(delay > kOverdue) || GameHandler::ins->InTutorialStage) return;
  if (delay <= 0) return show();
  InvokeRealtime(delay, std::move(show));
}

}  // namespace match
