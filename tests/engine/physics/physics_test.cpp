/*
 * Throws a sphere about a small space and compares its path and touches with worked-out values.
 * The fixture builds a floor and a ball and records contacts and triggers alike in one list; each
 * test adds the boxes it needs, throws, runs the world and inspects that list. Frame rates and
 * starting points are varied because results must not depend on how steps and frames fall.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/sphere_body.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

constexpr float kRadius = 0.14f;
constexpr Vec3 kGravity{0, -8, 0};

class Physics : public testing::Test {
 protected:
  struct Touch {
    std::string tag;
    Vec3 point, normal, center;
  };

  Physics() {
    space.Add<PhysicsSpace>();
    Node& floor = space.AddChild("Floor");
    floor.SetTag("Out");
    // Touches inside this rectangle are reported as Court; elsewhere the floor goes by its node's
    // own tag, Out.
    floor.Add<FloorCollider>().AddZone("Court", {{-9, -5}, {9, 5}});
    body = &space.AddChild("Ball").Add<SphereBody>(kRadius);
    // Stores the tag as a string of its own and the ball's position at the moment of the callback,
    // since both are compared later.
    const auto record = [this](const Contact& c) {
      touches.push_back({std::string(c.tag), c.point, c.normal, body->node().Position()});
    };
    body->OnContact.Subscribe(*body, record);
    body->OnTrigger.Subscribe(*body, record);
  }

  BoxCollider& AddBox(const std::string& tag, Vec3 position, Vec3 size) {
    Node& node = space.AddChild(tag);
    node.SetTag(tag);
    node.SetPosition(position);
    return node.Add<BoxCollider>(size);
  }

  void Throw(Vec3 from, Vec3 velocity) {
    // Forgets earlier touches, so the counts that follow concern this throw alone.
    touches.clear();
    body->node().SetPosition(from);
    body->Launch(velocity, kGravity);
  }

  test::TestWorld world;
  Node& space = world.root().AddChild("Space");
  SphereBody* body = nullptr;
  std::vector<Touch> touches;
};

TEST_F(Physics, FliesAndLandsOnTheFormulaAtAnyFrameRate) {
  const Vec3 from{-8, 2, 1};
  const Vec3 velocity{9, 5, -1};
  // Solves 2 + 5t - 4t² = 0.14, the height at which the sphere meets the floor: t = (5 + 7.4) / 8
  // = 1.55 s. The loop below covers the first second, entirely in flight, and the run after it the
  // landing.
  const float flight = (5 + std::sqrt(25 + 2 * 8 * (2 - kRadius))) / 8;
  for (const int fps : {20, 30, 60, 90}) {
    world.Tick(0.007f);  // Launch between two fixed steps.
    Throw(from, velocity);
    for (int frame = 1; frame <= fps; ++frame) {
      world.Tick(1.0f / static_cast<float>(fps));
      const float t = static_cast<float>(frame) / static_cast<float>(fps);
      ASSERT_LT(glm::distance(body->node().Position(), from + velocity * t + kGravity * (t * t / 2)), 1e-3f);
    }
    world.Run(1, fps);
    ASSERT_FALSE(touches.empty());
    EXPECT_EQ(touches[0].tag, "Court");
    EXPECT_LT(glm::distance(touches[0].point, Vec3(-8 + 9 * flight, 0, 1 - flight)), 1e-3f) << fps;
  }
}

TEST_F(Physics, TheFloorHasNoEdgeAndTheSphereComesToRestOnIt) {
  Throw({0, 2, 0}, {-60, 30, -60});
  world.Run(60);
  ASSERT_FALSE(touches.empty());
  EXPECT_EQ(touches[0].tag, "Out");
  EXPECT_LT(touches[0].point.x, -400);
  EXPECT_NEAR(body->node().Position().y, kRadius, 1e-3f);
  EXPECT_LT(glm::length(body->Velocity()), 0.01f);
}

TEST_F(Physics, NeverTunnelsThroughAThinWallAtFortyMetresASecond) {
  AddBox("Net", {0, 2, 0}, {0.02f, 2, 9});
  for (int shot = 0; shot < 200; ++shot) {
    // The starts are 4 mm apart and spread over 0.8 m, the distance covered in a 0.02 s step at 40
    // m/s, so the wall is met at many different points within a step.
    Throw({-3 - 0.004f * static_cast<float>(shot), 2, 0}, {40, 0, 0});
    world.Run(0.2f, 20);
    ASSERT_EQ(touches.size(), 1u);
    // The wall's near face is at -0.01, so the centre must be one radius before it, at -0.15, when
    // the contact is reported.
    EXPECT_NEAR(touches[0].center.x, -0.01f - kRadius, 2e-3f);
    EXPECT_NEAR(touches[0].normal.x, -1, 1e-4f);
    EXPECT_NEAR(body->Velocity().x, -40 * body->bounciness, 1e-2f);
  }
}

TEST_F(Physics, ATurnedBoxGivesItsOwnNormalAndAFastBoxCatchesTheSphere) {
  AddBox("Ramp", {0, 1, 0}, {2, 0.1f, 2}).node().SetEulerAngles({45, 0, 0});
  Throw({0, 3, 0}, Vec3(0));
  world.Run(0.8f);
  ASSERT_FALSE(touches.empty());
  EXPECT_LT(glm::distance(touches[0].normal, glm::normalize(Vec3(0, 1, 1))), 1e-3f);

  Node& hand = AddBox("Hand", {4, 3, 0}, Vec3(0.2f)).node();
  // Lets the hand settle at x = 4 first, so that its jump to 6 counts as a movement across the
  // sphere at 5.
  world.Run(0.04f);
  Throw({5, 3, 0}, Vec3(0));
  hand.SetPosition({6, 3, 0});  // Past the sphere within one step.
  world.Run(0.1f);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].tag, "Hand");
}

TEST_F(Physics, PassesTriggersAndIgnoredOrDisabledBoxes) {
  AddBox("Gate", {1, 2, 0}, {1, 4, 1}).is_trigger = true;
  BoxCollider& ignored = AddBox("Ignored", {3, 2, 0}, {0.2f, 4, 1});
  AddBox("Off", {4, 2, 0}, {0.2f, 4, 1}).SetEnabled(false);
  body->IgnoreCollision(ignored, true);
  Throw({0, 3, 0}, {10, 0, 0});
  world.Run(0.5f);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].tag, "Gate");
  // Half a second at 10 m/s is exactly 5 m, so none of the three boxes slowed the sphere.
  EXPECT_NEAR(body->node().Position().x, 5, 1e-3f);

  body->IgnoreCollision(ignored, false);
  // Starts beyond the gate, and reaches the ignored box's face at 2.9 after 0.76 m, within the 0.1
  // s run.
  Throw({2, 3, 0}, {10, 0, 0});
  world.Run(0.1f);
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].tag, "Ignored");
}

TEST_F(Physics, HeldInAContactItStaysAndReleasedItFallsFromRest) {
  AddBox("Hand", {2, 3, 0}, {0.2f, 2, 1});
  // Holds the sphere from inside the contact callback itself, so it must stay exactly where the
  // contact was recorded.
  body->OnContact.Subscribe(*body, [this](const Contact& c) { body->SetKinematic(c.tag == "Hand"); });
  Throw({0, 3, 0}, {10, 0, 0});
  world.Run(1);
  const Vec3 held = body->node().Position();
  EXPECT_EQ(held, touches.at(0).center);

  body->SetKinematic(false);
  world.Run(0.5f);
  // Falling from rest for 0.5 s under gravity 8 gives 8 * 0.25 / 2 = 1 m straight down; the speed
  // from before the hold is gone.
  EXPECT_LT(glm::distance(body->node().Position(), held - Vec3(0, 1, 0)), 1e-3f);
}

}  // namespace
}  // namespace engine
