#include <algorithm>

#include <gmock/gmock.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/world.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "match/game/game_handler.h"
#include "match/game/game_speed.h"
#include "match_view/cameras/game_play_camera.h"
#include "match_view/controls/hud_button_manager.h"
#include "match_view/controls/hud_power_bar.h"
#include "match_view/hud/hud_control.h"
#include "match_view/tutorial/tutorial_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/theme/theme.h"
#include "tests/match_view/match_hud.h"
#include "tools/drive/driver.h"
#include "tools/drive/match_start.h"

namespace {

using screens::TutorialDialogBox;
using screens::TutorialHandUI;
using Step = screens::TutorialStep;

struct CoachBox : test::AtTheServe {
  static TutorialDialogBox& box() { return *Hud().TutorialDialogBox; }
  double Now() { return game.world().RealTime(); }
};

// The box ignores a tap in its first 0.3 s of real time, also while the game's clock stands.
TEST_F(CoachBox, ATapInTheFirstMomentsIsIgnored) {
  int closed = 0;
  box().Show("ServiceStep1", Step::servise, true, true, -1, [&] { ++closed; });
  game.Tap("TutorialDialogBox");
  game.Step();
  EXPECT_TRUE(box().IsOpen());
  box().ShowTime = Now() - 0.299;
  box().Click();
  EXPECT_TRUE(box().IsOpen());
  EXPECT_EQ(closed, 0);
  game.Run(0.3f);
  game.Tap("TutorialDialogBox");
  game.Step();
  EXPECT_FALSE(box().IsOpen());
  EXPECT_EQ(closed, 1);
  box().Click();
  EXPECT_EQ(closed, 1);
}

// Closing gives the game its speed back only when the box froze it and was asked to; a game that runs keeps
// the speed it has.
TEST_F(CoachBox, ClosingUnfreezesOnlyWhatItWasAskedTo) {
  struct Case {
    bool freeze, unfreeze;
    float before, after;
  };
  const float speed = match::GameSpeed();
  const Case cases[] = {
      {true, true, 1, speed}, {true, false, 1, 0}, {false, true, 0.5f, 0.5f}, {false, false, 0.5f, 0.5f}};
  for (const Case& row : cases) {
    SCOPED_TRACE(testing::Message() << row.freeze << row.unfreeze);
    game.world().SetTimeScale(row.before);
    box().Show("BlockStep", Step::block, row.freeze, row.unfreeze, -1, [] {});
    EXPECT_EQ(game.world().TimeScale(), row.freeze ? 0 : row.before);
    box().ShowTime = Now() - 1;
    box().Click();
    EXPECT_EQ(game.world().TimeScale(), row.after);
  }
  game.world().SetTimeScale(speed);
}

// A sentence shown over an open box takes its place: the replaced callback is never run.
TEST_F(CoachBox, ANewSentenceReplacesTheOpenOnesCallbackAndIcon) {
  int first = 0, second = 0;
  box().Show("ServiceStep1", Step::servise, false, false, 0, [&] { ++first; });
  ASSERT_FALSE(box().Icons.empty());
  EXPECT_TRUE(box().Icons.front()->ActiveSelf());
  box().Show("ServiceStep2", Step::servise, [&] { ++second; });
  for (const engine::Node* icon : box().Icons) EXPECT_FALSE(icon->ActiveSelf());
  box().ShowTime = Now() - 1;
  box().Click();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(box().Description(), "ServiceStep2");
}

struct StepPanel : test::AtTheServe {
  static screens::TutorialStepUI& panel() { return *screens::TutorialHandler::Instance->TutorialStep; }
  static float CaptionHeight() { return panel().TextArea->LocalScale().y; }
  static std::vector<bool> Marks() {
    return {panel().Step1->ActiveSelf(), panel().Step2->ActiveSelf(), panel().Step3->ActiveSelf()};
  }
};

// The caption drops in and goes to the mark that the next pass fills; with all passed it stays away.
TEST_F(StepPanel, TheCaptionGoesToTheNextMarkUntilAllArePassed) {
  panel().SetActive(true);
  panel().Init(0, 3, "servise");
  EXPECT_THAT(Marks(), testing::ElementsAre(false, false, false));
  game.Run(0.6f);
  EXPECT_EQ(CaptionHeight(), 1);
  EXPECT_LT(glm::distance(panel().TextArea->Position(), panel().Step1->Position()), 1);
  game.Run(3.5f);
  EXPECT_EQ(CaptionHeight(), 0);

  panel().Init(2, 3, "servise");
  EXPECT_THAT(Marks(), testing::ElementsAre(true, true, false));
  game.Run(0.6f);
  EXPECT_LT(glm::distance(panel().TextArea->Position(), panel().Step3->Position()), 1);

  panel().Init(3, 3, "servise");
  EXPECT_THAT(Marks(), testing::ElementsAre(true, true, true));
  game.Run(1);
  EXPECT_EQ(CaptionHeight(), 0);
}

// The caption keeps the game's clock: a frozen game holds it.
TEST_F(StepPanel, TheCaptionWaitsWhileTheGameIsFrozen) {
  panel().SetActive(true);
  game.world().SetTimeScale(0);
  panel().Init(1, 3, "servise");
  game.Run(1);
  EXPECT_EQ(CaptionHeight(), 0);
  game.world().SetTimeScale(match::GameSpeed());
  game.Run(0.3f);
  EXPECT_EQ(CaptionHeight(), 1);
}

// A game frozen for a hint just as the caption folds does not hold it half folded: the fold ends and the
// marks come back.
TEST_F(StepPanel, AFoldBegunEndsWhileTheGameIsFrozen) {
  panel().SetActive(true);
  panel().Init(1, 3, "block");
  game.Run(3.6f);
  ASSERT_GT(CaptionHeight(), 0);
  ASSERT_LT(CaptionHeight(), 1) << "not folding yet";
  game.world().SetTimeScale(0);
  game.Run(1);
  EXPECT_EQ(CaptionHeight(), 0);
  EXPECT_EQ(panel().Marks->frame().opacity, 1);
  game.world().SetTimeScale(match::GameSpeed());
}

// Every lesson's caption is set at one size, the longest included; resting on a mark, it covers the whole
// row and its backing, whichever mark it rests on.
TEST_F(StepPanel, EveryLessonsCaptionHasOneSizeAndHidesTheWholeRow) {
  panel().SetActive(true);
  const ui::Text& caption = *panel().Text;
  const engine::Node* row = panel().node().FindDescendant("Marks");
  ASSERT_NE(row, nullptr);
  for (const char* lesson : {"servise", "resive", "pass", "spack", "block", "critical"}) {
    for (int passed = 0; passed < 3; ++passed) {
      SCOPED_TRACE(std::string(lesson) + " " + std::to_string(passed));
      panel().Init(passed, 3, lesson);
      game.Run(0.6f);
      EXPECT_FALSE(caption.Overflows());
      EXPECT_FLOAT_EQ(caption.DrawnSize(), theme::kHeading.size);
      const engine::Bounds banner = panel().TextArea->CanvasBounds(), backing = row->CanvasBounds();
      EXPECT_LE(banner.min.x, backing.min.x);
      EXPECT_GE(banner.max.x, backing.max.x);
      EXPECT_LE(banner.min.y, backing.min.y);
      EXPECT_GE(banner.max.y, backing.max.y);
    }
  }
}

// Frame by frame, while the caption opens, slides onto the row and narrows on it, a socket that shows is
// wholly covered by the caption or wholly clear of it; once the caption has gone the marks show again.
TEST_F(StepPanel, NoMarkShowsHalfCoveredByTheCaption) {
  panel().SetActive(true);
  panel().Init(1, 3, "block");
  const engine::Node& row = *panel().Marks;
  const auto overlap = [](const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  const auto inside = [](const engine::Bounds& a, const engine::Bounds& b) {
    return a.min.x <= b.min.x && a.max.x >= b.max.x && a.min.y <= b.min.y && a.max.y >= b.max.y;
  };
  int half_covered = 0;
  for (float t = 0; t < 4.5f; t += 1.0f / 30) {
    game.Run(1.0f / 30);
    if (row.frame().opacity <= 0 || CaptionHeight() <= 0) continue;
    const engine::Bounds banner = panel().TextArea->CanvasBounds();
    for (const engine::Node* slot : row.Children()) {
      const engine::Bounds socket = slot->CanvasBounds();
      if (overlap(banner, socket) && !inside(banner, socket)) ++half_covered;
    }
  }
  EXPECT_EQ(half_covered, 0);
  game.Run(0.5f);
  EXPECT_EQ(row.frame().opacity, 1);
}

// The marks stand wholly on a backing of their own, so that they read over any part of the hall.
TEST_F(StepPanel, TheMarksStandOnTheirOwnBacking) {
  panel().SetActive(true);
  panel().Init(1, 3, "servise");
  const engine::Node* row = panel().node().FindDescendant("Marks");
  ASSERT_NE(row, nullptr);
  const ui::Box* backing = row->Get<ui::Box>();
  ASSERT_NE(backing, nullptr);
  EXPECT_GE(std::min(backing->style.fill.top.a, backing->style.fill.bottom.a), 0.8f);
  const engine::Bounds around = row->CanvasBounds();
  for (const engine::Node* mark : {panel().Step1, panel().Step2, panel().Step3}) {
    const engine::Bounds socket = mark->CanvasBounds();
    EXPECT_GT(socket.min.x, around.min.x);
    EXPECT_LT(socket.max.x, around.max.x);
    EXPECT_GT(socket.min.y, around.min.y);
    EXPECT_LT(socket.max.y, around.max.y);
  }
}

struct Hands : test::AtTheServe {
  static TutorialHandUI& hand(screens::HintHand* which) { return *dynamic_cast<TutorialHandUI*>(which); }
  static TutorialHandUI& left() { return hand(Hud().HudButtonManager->LeftHand); }
  static TutorialHandUI& right() { return hand(Hud().HudButtonManager->RightHand); }
};

// A left hand is the right hand turned half round about the upright, frame by frame, on the same point.
TEST_F(Hands, ALeftHandIsTheRightOneMirrored) {
  const engine::Vec3 point = TutorialHandUI::CenterOf(game.Await("HudCanvas/Action"));
  for (const bool hold : {false, true}) {
    SCOPED_TRACE(hold);
    for (auto [ui, is_left] : {std::pair(&left(), true), std::pair(&right(), false)}) {
      hold ? ui->ShowClickAndHold(point, is_left) : ui->ShowClick(point, is_left);
    }
    game.world().SetTimeScale(0);
    const engine::Quat half_turn = glm::angleAxis(glm::radians(180.0f), engine::Vec3(0, 1, 0));
    float tilted = 0;
    for (int frame = 0; frame < 60; ++frame) {
      game.Step();
      const engine::Quat mirrored = half_turn * right().Hand->LocalRotation();
      EXPECT_NEAR(std::abs(glm::dot(mirrored, left().Hand->LocalRotation())), 1, 1e-4) << frame;
      tilted = std::max(tilted, std::abs(right().Hand->LocalEulerAngles().z));
    }
    EXPECT_GT(tilted, 5) << "the hands move on the real clock";
    EXPECT_EQ(left().Finger->Position(), point);
    EXPECT_EQ(right().Finger->Position(), point);
    game.world().SetTimeScale(match::GameSpeed());
  }
}

// Hidden, a hand goes back to its start and off; one without its parts stays on and shows nothing.
TEST_F(Hands, AHiddenHandRewindsAndAHandWithoutItsPartsShowsNothing) {
  TutorialHandUI& ui = right();
  const engine::Vec3 point = TutorialHandUI::CenterOf(game.Await("HudCanvas/Action"));
  ui.ShowClick(point, false);
  game.Run(0.4f);
  ASSERT_GT(ui.ClickPoint->LocalScale().x, 0);
  ui.Hide();
  EXPECT_FALSE(ui.ActiveSelf());
  EXPECT_EQ(ui.ClickPoint->LocalScale().x, 0);
  EXPECT_EQ(ui.Hand->LocalEulerAngles(), engine::Vec3(0));

  engine::Node* const part = std::exchange(ui.Hand, nullptr);
  ui.ShowClick(point + engine::Vec3(50, 0, 0), false);
  game.Run(0.4f);
  ui.Hand = part;
  EXPECT_TRUE(ui.ActiveSelf());
  EXPECT_EQ(ui.Finger->Position(), point);
  EXPECT_EQ(ui.ClickPoint->LocalScale().x, 0);
}

// Every hint of a lesson keeps all of its hand on the screen, on a 16:9 and on a 20:9 one: a hand that would
// hang off the bottom comes down from above.
TEST(LessonHands, EveryHintKeepsItsHandOnTheScreen) {
  using Manager = screens::HudButtonManager;
  struct Hint {
    const char* name;
    void (Manager::*show)();
  };
  const Hint hints[] = {{"hold on action", &Manager::HoldOnAction},
                        {"tap on action", &Manager::ClickOnAction},
                        {"second action", &Manager::HoldOnAction2},
                        {"left", &Manager::ClickOnLeftBtn},
                        {"right", &Manager::ClickOnRightBtn}};
  for (const int width : {1280, 1600}) {
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome();
    drive::StartMatchFromHome(game);
    drive::AwaitUserServe(game);
    Manager& controls = *test::AtTheServe::Hud().HudButtonManager;
    for (const Hint& hint : hints) {
      SCOPED_TRACE(std::to_string(width) + ", " + hint.name);
      (controls.*hint.show)();
      game.Run(0.5f);
      int shown = 0;
      for (screens::HintHand* which : {controls.LeftHand, controls.RightHand}) {
        auto& hand = *dynamic_cast<TutorialHandUI*>(which);
        if (!hand.ActiveInHierarchy()) continue;
        ++shown;
        const engine::Bounds screen = hand.node().CanvasBounds();
        const engine::Bounds palm = hand.Hand->Child(0).CanvasBounds();
        EXPECT_TRUE(screen.Contains(palm.min) && screen.Contains(palm.max))
            << palm.min.x << "," << palm.min.y << " " << palm.max.x << "," << palm.max.y;
        hand.HideHand();
      }
      EXPECT_EQ(shown, 1);
    }
  }
}

// While the coach speaks at the first lesson's serve, on a 16:9 and a 20:9 screen: neither his bubble nor the
// hint to tap covers the server, who holds the ball, or the power bar, and the lesson's title is drawn over
// his shade.
TEST(LessonCoach, TheBubbleAndItsHintKeepClearOfTheServerAndTheTitleStaysLit) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(std::to_string(width) + " wide");
    drive::Driver game({.size = {.width = width, .height = 720}});
    game.LaunchAtHome({.played = 0, .won = 0});
    drive::StartLessonFromHome(game);
    game.Await("TutorialDialogBox");
    game.Run(0.5f);
    const TutorialDialogBox& box = *test::AtTheServe::Hud().TutorialDialogBox;
    ASSERT_TRUE(box.IsOpen());
    const screens::GamePlayCamera& camera = *screens::GamePlayCamera::Instance;
    const engine::Vec3 ball =
        camera.cam->WorldToScreenPoint(match::GameHandler::ins->Ball->node().Position());
    // The ball in the server's hand, and his head above it.
    const engine::Bounds server{{ball.x - 40, ball.y - 20}, {ball.x + 40, ball.y + 80}};
    std::vector<std::pair<const char*, engine::Bounds>> keep_clear = {{"server", server}};
    const engine::Node& bar = test::AtTheServe::Hud().HudPowerBar->node();
    if (bar.ActiveInHierarchy()) keep_clear.emplace_back("power bar", bar.CanvasBounds());
    const engine::Node* text = game.Find("TutorialDialogBox/Text");
    const engine::Node* hint = game.Find("TutorialDialogBox/TapHint");
    ASSERT_TRUE(text && hint);
    for (const auto& [part, shown] :
         {std::pair("bubble", static_cast<const engine::Node*>(text->Parent())), std::pair("hint", hint)}) {
      const engine::Bounds rect = shown->CanvasBounds();
      for (const auto& [name, other] : keep_clear)
        EXPECT_TRUE(rect.Intersection(other).Empty()) << "the " << part << " covers the " << name;
    }
    // Drawn in the order of a walk through the tree: the title after the shade.
    std::vector<const engine::Node*> order;
    game.Find("HudCanvas")->Visit([&order](const engine::Node& node) { order.push_back(&node); });
    const auto at = [&order](const engine::Node* node) {
      return std::distance(order.begin(), std::find(order.begin(), order.end(), node));
    };
    EXPECT_LT(at(game.Find("TutorialDialogBox/Shade")), at(game.Find("TutorialStepUI/Caption")));
    game.Quit();
  }
}

}  // namespace
