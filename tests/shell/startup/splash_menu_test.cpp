#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "engine/ui/graphics/view3d.h"
#include "match/athlete/body.h"
#include "tests/support/journey.h"

namespace {

struct SplashOnEachShape : test::Journey, testing::WithParamInterface<int> {
  SplashOnEachShape() : Journey(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// The players are drawn before the panels, so that the panels and the login popup lie over them, and they
// stay inside the screen and clear of the buttons at every shape.
TEST_P(SplashOnEachShape, TwoPlayersStandBehindThePanelsAndClearOfTheButtons) {
  game.Launch();
  game.Await("SplashMenu/LoginPanel/Guest");
  const engine::Node& splash = game.Await("SplashMenu");
  const engine::Vec2 half = game.world().screen().CanvasSize() / 2.0f;
  const engine::Bounds screen{-half, half};
  for (const char* name : {"Spiker", "Blocker"}) {
    SCOPED_TRACE(name);
    engine::Node& view = game.Await(std::string("SplashMenu/") + name);
    ASSERT_NE(view.Get<ui::View3D>(), nullptr);
    EXPECT_NE(view.GetInChildren<match::Body>(), nullptr);
    const engine::Bounds area = view.CanvasBounds();
    EXPECT_EQ(area.Intersection(screen), area);
    for (const char* button : {"Guest", "Login"}) {
      const engine::Bounds other = game.Await(std::string("SplashMenu/LoginPanel/") + button).CanvasBounds();
      EXPECT_TRUE(area.Intersection(other).Empty()) << button;
    }
    for (const char* panel : {"LoginPanel", "LoadingPanel"})
      EXPECT_LT(view.SiblingIndex(), splash.FindChild(panel)->SiblingIndex()) << panel;
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, SplashOnEachShape, testing::Values(1280, 1600));

}  // namespace
