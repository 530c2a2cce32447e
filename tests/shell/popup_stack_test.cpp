#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/loading_ui.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/tooltips.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

using core::MsgBoxType;
using engine::Node;

struct Popups : test::Journey {
  Popups() { game.Launch(); }

  UiHandler& menus() const { return *UiHandler::Instance; }
  PopupHandler& shared() const { return *PopupHandler::Instance; }
  bool DimIsBehind(const Node& popup) const {
    const Node& dim = *menus().Dim;
    return dim.ActiveSelf() && dim.Parent() == popup.Parent() &&
           dim.SiblingIndex() == popup.SiblingIndex() - 1;
  }
  float X(std::string_view path) { return game.Await(path).Position().x; }
};

TEST_F(Popups, TheDimFollowsTheTopOfTheStack) {
  Node& upper = menus().PopupLayer->AddChild("Upper", false);
  Node& lower = menus().PopupLayer->AddChild("Lower", false);
  menus().ShowPopup(lower);
  menus().ShowPopup(upper);
  menus().ShowPopup(upper);
  EXPECT_TRUE(DimIsBehind(upper));
  EXPECT_LT(lower.SiblingIndex(), upper.SiblingIndex());

  ShowMessage({"ConnectionFailed"});
  EXPECT_TRUE(DimIsBehind(shared().MsgBox->node()));
  game.Tap("MsgBox/Ok");
  menus().HidePopup(upper);
  EXPECT_TRUE(DimIsBehind(lower));
  menus().HidePopup(lower);
  EXPECT_FALSE(menus().Dim->ActiveSelf());
}

TEST_F(Popups, APausedGameStillShowsAPopupButHoldsItsHideAnimation) {
  Node& popup = menus().PopupLayer->AddChild("Popup", false);
  bool shown = false, hidden = false;
  game.world().SetTimeScale(0);
  menus().ShowPopup(popup, AnimationMode::ScaleMoveUp, true, [&] { shown = true; });
  game.Run(0.5f);
  EXPECT_TRUE(shown);
  menus().HidePopup(popup, AnimationMode::ScaleMoveDown, [&] { hidden = !popup.ActiveSelf(); });
  game.Run(1);
  EXPECT_FALSE(hidden);
  game.world().SetTimeScale(1);
  game.Run(0.5f);
  EXPECT_TRUE(hidden);

  menus().ShowPopup(popup, AnimationMode::Simple);
  EXPECT_EQ(popup.LocalPosition().y, 0);
}

TEST_F(Popups, OnlyTheLastMessageIsAnsweredAndItsAnswerMayAskAgain) {
  std::vector<std::string> answers;
  ShowMessage({.description = "NotEnoughGem", .callback = [&](bool) { answers.push_back("replaced"); }});
  ShowMessage({.description = "NotEnoughCoin", .type = MsgBoxType::Question, .callback = [&](bool yes) {
                 ShowMessage(
                     {.description = "plain {0}", .closable = false, .type = MsgBoxType::PreferedNoAnswer});
                 answers.push_back(yes ? "yes" : "no");
               }});
  game.Run(0.5f);
  EXPECT_LT(X("MsgBox/No"), X("MsgBox/Yes"));
  game.Tap("MsgBox/Close");

  EXPECT_THAT(answers, testing::ElementsAre("no"));
  EXPECT_EQ(shared().MsgBox->Description->GetText(), "plain {0}");
  EXPECT_FALSE(game.Shows("MsgBox/Close") || game.Shows("MsgBox/Ok"));
  EXPECT_GT(X("MsgBox/No"), X("MsgBox/Yes"));
}

TEST_F(Popups, TheLoadingOverlayBlocksAtOnceAndShowsOnlyWhenTheAnswerIsSlow) {
  LoadingUI& loading = *shared().Loading;
  loading.StartLoading();
  game.Run(0.4f);
  EXPECT_EQ(game.game().canvases().HitTest({0, 0}), &loading.node());
  loading.StartLoading();
  game.Run(0.4f);
  EXPECT_EQ(loading.LoadingBackground->color.a, 0);
  game.Run(0.4f);
  EXPECT_FLOAT_EQ(loading.LoadingBackground->color.a, 0.8f);
  loading.EndLoading();
  EXPECT_FALSE(loading.ActiveSelf());
}

TEST_F(Popups, ABubbleStaysOnScreenUntilAnyPressAndAHintCannotBeCutShort) {
  shared().InfoTooltip->Show("CupTitle", "CupInfo", {620, 300});
  shared().UiTooltip->Show("Ok");
  shared().UiTooltip->Show("No");
  game.Run(0.5f);
  EXPECT_LE(game.Await("InfoTooltipUI").CanvasBounds().max.x, 640);
  EXPECT_NEAR(X("InfoTooltipUI/Arrow"), 620, 0.1);
  EXPECT_EQ(game.TextOf("UiTooltipUI"), "باشه");

  game.TapAt({-600, 340});
  game.AwaitGone("InfoTooltipUI", 0.5f);
  game.AwaitGone("UiTooltipUI");
}

}  // namespace
}  // namespace screens
