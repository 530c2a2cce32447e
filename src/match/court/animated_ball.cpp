/*
 * Moves the match ball along with a point of an animated model. Sync puts the carrier on the
 * server and starts the clip, then LateUpdate copies the point's pose to the ball until Stop is
 * called. Create fills the pointers that all of them use.
 */
#include "match/court/animated_ball.h"

#include <stdexcept>

#include "engine/animation/animator.h"
#include "engine/assets/model_instance.h"
#include "engine/physics/sphere_body.h"
#include "match/ball/ball.h"

namespace match {

AnimatedBall& AnimatedBall::Create(engine::Node& parent, Ball& ball) {
  auto& carrier = parent.AddChild("AnimatedBall").Add<AnimatedBall>();
  engine::Node* model = engine::InstantiateModel(carrier.node(), "ServeBall");
  if (!model) throw std::runtime_error("The model ServeBall is missing");
  model->SetActive(false);
  carrier.animator_ = model->Get<engine::Animator>();
  carrier.FakeBallPoint = model->FindDescendant("FakeBallPoint");
  carrier.ball_ = &ball;
  return carrier;
}

void AnimatedBall::setAnimSpeed(float speed) { animator_->SetSpeed(speed); }

void AnimatedBall::Sync(const engine::Node& server, std::string_view animation) {
  node().SetPosition(server.Position());
  node().SetRotation(server.Rotation());
  node().SetLocalScale(server.Scale());
  // Without this, physics would move the ball against the positions that LateUpdate writes.
  ball_->MyRig->SetKinematic(true);
  active = true;
  animator_->SetActive(true);
  animator_->Play(animation, 0);
}

// The ball's body is not released here: it stays kinematic at the last copied pose.
void AnimatedBall::Stop() {
  active = false;
  animator_->SetActive(false);
}

void AnimatedBall::LateUpdate() {
  if (!active) return;
  ball_->node().SetPosition(FakeBallPoint->Position());
  ball_->node().SetRotation(FakeBallPoint->Rotation());
}

}  // namespace match
