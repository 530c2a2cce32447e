/*
 * Builds a player figure on a screen of a small test world and checks its kits, its rebuilding and
 * its motions. Animated builds are given some world time before their figure is counted, so a test
 * can start another build or close the screen in between. Figures are counted over the whole
 * screen, which also reveals leftovers of earlier builds.
 */
#include "shell/avatar/ui_player.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "match/athlete/dressing.h"
#include "model/items/game_item.h"
#include "model/player/player_appearance.h"
#include "tests/support/test_world.h"

namespace screens {
namespace {

using testing::StartsWith;

UIPlayer::Kit Kit(const std::string& id) {
  return std::make_shared<model::GameItemMetaClass>(
      model::GameItemMetaClass{.assetId = "Kit_" + id, .colorId = id});
}

class Avatar : public testing::Test {
 protected:
  void Build(bool animated) { avatar_.init(look_, Kit("01"), Kit("02"), animated); }
  size_t Figures() const { return screen_.GetAllInChildren<match::Body>().size(); }
  std::string State() const { return std::string(avatar_.body->animator().CurrentState()); }
  // The shirt and the gear must follow the same kit: one is read from the body, the other from the
  // look that the caller passed in.
  void ExpectWearing(const std::string& id) {
    EXPECT_EQ(match::WornKit(*avatar_.body), world_.assets().FindTexture("Kit_" + id));
    EXPECT_EQ(look_->FootProtectL, "FootProtect_" + id);
  }

  // Members are initialised in this order: the screen is a node of the world, and the avatar is
  // spawned on the screen.
  test::TestWorld world_;
  engine::Node& screen_ = world_.root().AddChild("Screen");
  UIPlayer& avatar_ = ui::Spawn<UIPlayer>(screen_);
  UIPlayer::Look look_ = std::make_shared<model::PlayerAppearanceClass>();
};

TEST_F(Avatar, SwapsAndTriesOnKitsAndWritesTheGearIntoTheCallersLook) {
  Build(false);
  ExpectWearing("01");
  avatar_.ChangeKit();
  ExpectWearing("02");
  avatar_.ChangeKit(Kit("05"));
  // A kit without a texture changes nothing, so 05 stays on.
  avatar_.ChangeKit(Kit("NoSuchKit"));
  ExpectWearing("05");
  // Trying on 05 did not count as a swap: the last one went from 01 to 02, so this one goes back
  // to 01.
  avatar_.ChangeKit();
  ExpectWearing("01");
}

TEST_F(Avatar, OnlyTheLastBuildOfAnOpenScreenLeavesAFigure) {
  Build(true);
  look_->Head = "";
  Build(true);
  world_.Run(0.1f);
  ASSERT_EQ(Figures(), 1);
  EXPECT_EQ(avatar_.body->Head, nullptr);

  Build(true);
  // Closed before the figure has arrived, so the build must be dropped.
  screen_.SetActive(false);
  world_.Run(0.1f);
  EXPECT_EQ(Figures(), 0);

  screen_.SetActive(true);
  look_->Head = "NoSuchHead";
  Build(true);
  // The unknown head has left no figure, and Dance must cope with that.
  avatar_.Dance();
  EXPECT_EQ(Figures(), 0);
}

TEST_F(Avatar, KitsThatWereNotFoundLeaveTheModelsOwnLook) {
  // Built without kits, to learn what the model wears by itself.
  const engine::ImagePtr plain = [this] {
    avatar_.init(look_, nullptr, nullptr, false);
    return match::WornKit(*avatar_.body);
  }();
  EXPECT_EQ(avatar_.BaseColor, "");
  avatar_.ChangeKit();
  EXPECT_EQ(match::WornKit(*avatar_.body), plain);
  Build(false);
  EXPECT_EQ(avatar_.BaseColor, "01");
}

TEST_F(Avatar, IdlesWhenAskedToAndAfterACelebration) {
  Build(true);
  world_.Run(0.1f);
  EXPECT_THAT(State(), StartsWith("Menu"));

  Build(true);
  avatar_.Dance();
  world_.Run(0.9f);
  EXPECT_THAT(State(), StartsWith("Win_Point_"));
  world_.Run(8);
  EXPECT_THAT(State(), StartsWith("Menu"));
}

// The body blends each new motion in over a moment of its own time, which a held pose never gets.
TEST_F(Avatar, HoldsAMomentOfAMotionUntilItIsToldToMoveAgain) {
  Build(true);
  avatar_.HoldPose("BLK", 1.1f);
  world_.Run(3);
  engine::Animator& animator = avatar_.body->animator();
  EXPECT_EQ(State(), "BLK");
  // Normalized time is a fraction of the motion, so multiplying by its length gives seconds: still
  // 1.1 after 3 seconds of world time.
  EXPECT_NEAR(animator.NormalizedTime() * animator.CurrentLength(), 1.1f, 1e-3);
  // Checks the bones as well, since the state's name alone would not show that the pose was
  // applied.
  EXPECT_GT(animator.BonePosition("RightHand").y, animator.BonePosition("Head").y + 0.2f);

  avatar_.Dance();
  world_.Run(0.5f);
  EXPECT_THAT(State(), StartsWith("Win_Point_"));
  EXPECT_GT(animator.NormalizedTime(), 0);
}

}  // namespace
}  // namespace screens
