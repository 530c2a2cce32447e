/*
 * Exercises the popup stack that UiHandler keeps and the shared popups reached through
 * PopupHandler, all in a launched game. Tests add bare nodes to the real popup layer or open a
 * shared popup, then check where the one dim node stands among the siblings, which buttons show
 * and when the end actions run. Several stop the world's time scale, to tell animations that
 * follow game time from those that go on without it. Sibling order matters throughout, since a
 * popup has to come after whatever it covers.
 */
#include "engine/assets/assets.h"
#include "engine/text/rich_text.h"
#include "model/player/player_class.h"
#include "shell/account/login_popup.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/dialog_box.h"
#include "shell/popups/loading_ui.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/tooltips.h"
#include "shell/startup/splash_menu.h"
#include "tests/support/journey.h"

namespace screens {
namespace {

using core::MsgBoxType;
using engine::Node;

struct Popups : test::Journey {
  Popups() { game.Launch(); }

  UiHandler& menus() const { return *UiHandler::Instance; }
  PopupHandler& shared() const { return *PopupHandler::Instance; }
  // True when the dim is on, shares the popup's parent and stands directly before it, with no
  // other sibling between the two.
  bool DimIsBehind(const Node& popup) const {
    const Node& dim = *menus().Dim;
    return dim.ActiveSelf() && dim.Parent() == popup.Parent() &&
           dim.SiblingIndex() == popup.SiblingIndex() - 1;
  }
  float X(std::string_view path) { return game.Await(path).Position().x; }
};

TEST_F(Popups, TheDimFollowsTheTopOfTheStack) {
  // Upper is added before lower, the reverse of the order they are shown in, so the sibling check
  // below passes only if ShowPopup reorders the nodes.
  Node& upper = menus().PopupLayer->AddChild("Upper", false);
  Node& lower = menus().PopupLayer->AddChild("Lower", false);
  menus().ShowPopup(lower);
  menus().ShowPopup(upper);
  // Showing the top popup twice must not enter it twice: a single HidePopup further down has to
  // hand the dim back to lower.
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

// Only the top popup shows its close button; a close that its popup had put away stays away.
TEST_F(Popups, OnlyTheTopOfTheStackShowsItsCloseButton) {
  Node& lower = menus().PopupLayer->AddChild("Lower", false);
  Node& lower_close = lower.AddChild("Close");
  Node& upper = menus().PopupLayer->AddChild("Upper", false);
  Node& upper_close = upper.AddChild("Close");
  Node& forced = menus().PopupLayer->AddChild("Forced", false);
  Node& forced_close = forced.AddChild("Close", false);
  menus().ShowPopup(forced);
  menus().ShowPopup(lower);
  menus().ShowPopup(upper);
  EXPECT_TRUE(upper_close.ActiveSelf());
  EXPECT_FALSE(lower_close.ActiveSelf());
  menus().HidePopup(upper);
  EXPECT_TRUE(lower_close.ActiveSelf());
  menus().HidePopup(lower);
  // Forced is on top again here, so the stack must recall that this close button was already off
  // before another popup covered it, not simply switch on the button of whatever comes to the top.
  EXPECT_FALSE(forced_close.ActiveSelf()) << "it had none to show";
  menus().HidePopup(forced);
}

// The splash's login buttons and its logo would peek out, cut, below and above the forms they open.
TEST_F(Popups, TheSplashButtonsAreNotDrawnUnderTheFormsTheyOpen) {
  const Node& panel = *menus().SplashMenu->LoginPanel;
  const Node& logo = *menus().SplashMenu->node().FindDescendant("Logo");
  // Hiding is read from the frame's opacity, for the panel and the logo alike, so the two have to
  // change together.
  const auto drawn = [&](float opacity) {
    EXPECT_EQ(panel.frame().opacity, opacity);
    EXPECT_EQ(logo.frame().opacity, opacity);
  };
  shared().LoginPopup->ShowPopup();
  drawn(0);
  game.Tap("LoginPopupUI/ForgetPassword");
  game.Await("ForgetPasswordPopupUI");
  // One form gives way to another here, and the splash must stay undrawn through the change; it
  // returns when the second form is closed.
  drawn(0);
  game.Tap("ForgetPasswordPopupUI/Close");
  drawn(1);
}

TEST_F(Popups, APopupWithoutTheDimSwitchesItOffAndLeavesTheStackAsItIs) {
  Node& lower = menus().PopupLayer->AddChild("Lower", false);
  Node& upper = menus().PopupLayer->AddChild("Upper", false);
  menus().ShowPopup(lower);
  // The last argument asks for no dim. It goes off even though lower, which had it, is still
  // showing.
  menus().ShowPopup(upper, AnimationMode::Simple, false);
  EXPECT_FALSE(menus().Dim->ActiveSelf());
  // The popup left on the stack keeps the dim behind it, switched off until a popup asks for it again.
  menus().HidePopup(upper);
  EXPECT_FALSE(menus().Dim->ActiveSelf());
  EXPECT_EQ(menus().Dim->SiblingIndex(), lower.SiblingIndex() - 1);
  // Lower never left the stack, but showing it again is what switches the dim back on.
  menus().ShowPopup(lower);
  EXPECT_TRUE(DimIsBehind(lower));
}

// A plain hide ends at once; an animated one only once its animation is over.
TEST_F(Popups, AHiddenPopupRunsItsEndActionWhenItIsGone) {
  for (const AnimationMode mode : {AnimationMode::Simple, AnimationMode::ScaleUp, AnimationMode::MoveDown}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Node& popup = menus().PopupLayer->AddChild("Popup", false);
    menus().ShowPopup(popup);
    // Lets the opening finish, so that the hide is timed on its own.
    game.Run(1);
    bool ended = false;
    menus().HidePopup(popup, mode, [&] { ended = true; });
    // A simple hide has run its end action before HidePopup returns; in the other two modes it
    // must still be waiting.
    EXPECT_EQ(ended, mode == AnimationMode::Simple);
    game.Run(1);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(popup.ActiveSelf());
    // Each pass adds a node of the same name, so the old one is removed first.
    popup.Destroy();
  }
}

TEST_F(Popups, APausedGameStillShowsAPopupButHoldsItsHideAnimation) {
  Node& popup = menus().PopupLayer->AddChild("Popup", false);
  bool shown = false, hidden = false;
  game.world().SetTimeScale(0);
  menus().ShowPopup(popup, AnimationMode::ScaleMoveUp, true, [&] { shown = true; });
  game.Run(0.5f);
  EXPECT_TRUE(shown);
  // The flag records whether the popup was already off when the end action ran, so it turns true
  // only if the node is switched off before the callback.
  menus().HidePopup(popup, AnimationMode::ScaleMoveDown, [&] { hidden = !popup.ActiveSelf(); });
  game.Run(1);
  EXPECT_FALSE(hidden);
  game.world().SetTimeScale(1);
  game.Run(0.5f);
  EXPECT_TRUE(hidden);

  // The hide moved the popup down, so a plain show has to put it back at height 0.
  menus().ShowPopup(popup, AnimationMode::Simple);
  EXPECT_EQ(popup.LocalPosition().y, 0);
}

TEST_F(Popups, OnlyTheLastMessageIsAnsweredAndItsAnswerMayAskAgain) {
  std::vector<std::string> answers;
  // Replaced before anyone answers it, so its callback must never run: "replaced" may not appear
  // among the answers.
  ShowMessage({.description = "NotEnoughGem", .callback = [&](bool) { answers.push_back("replaced"); }});
  // The callback asks the next question before it records its own answer. Its captures are still
  // read after the nested ShowMessage, so the box must keep this callback alive while it takes in
  // the new message.
  ShowMessage({.description = "NotEnoughCoin", .type = MsgBoxType::Question, .callback = [&](bool yes) {
                 ShowMessage(
                     {.description = "plain {0}", .closable = false, .type = MsgBoxType::PreferedNoAnswer});
                 answers.push_back(yes ? "yes" : "no");
               }});
  game.Run(0.5f);
  EXPECT_LT(X("MsgBox/No"), X("MsgBox/Yes"));
  // Closing a question counts as answering no.
  game.Tap("MsgBox/Close");

  EXPECT_THAT(answers, testing::ElementsAre("no"));
  // The new message must outlast the end of the close that led to it, and its text, given no
  // values, keeps the "{0}" as it stands.
  EXPECT_EQ(shared().MsgBox->Description->GetText(), "plain {0}");
  EXPECT_FALSE(game.Shows("MsgBox/Close") || game.Shows("MsgBox/Ok"));
  // PreferedNoAnswer swaps the two buttons: No stood left of Yes for the plain question and now
  // stands right of it.
  EXPECT_GT(X("MsgBox/No"), X("MsgBox/Yes"));
}

TEST_F(Popups, TheLoadingOverlayBlocksAtOnceAndShowsOnlyWhenTheAnswerIsSlow) {
  LoadingUI& loading = *shared().Loading;
  loading.StartLoading();
  game.Run(0.4f);
  // The overlay takes the press at the middle of the screen while its background is still clear.
  EXPECT_EQ(game.game().canvases().HitTest({0, 0}), &loading.node());
  // A second start begins the wait anew. At 0.4 s after it, 0.8 s after the first, the background
  // is still clear; at 0.8 s after it, alpha has reached 0.8.
  loading.StartLoading();
  game.Run(0.4f);
  EXPECT_EQ(loading.LoadingBackground->color.a, 0);
  game.Run(0.4f);
  EXPECT_FLOAT_EQ(loading.LoadingBackground->color.a, 0.8f);
  loading.EndLoading();
  EXPECT_FALSE(loading.ActiveSelf());
}

TEST_F(Popups, RestartingTheSpinnerEndsTheEarlierTurnAndAStoppedClockHoldsOnlyTheRequestOverlay) {
  LoadingUI& request = *shared().Loading;
  // The overlay for scene changes is a LoadingUI of its own, reached through its interface; the
  // reference cast throws if the service is of another type.
  auto& scene_change = dynamic_cast<LoadingUI&>(core::Use<core::MatchLoadingOverlay>());
  game.world().SetTimeScale(0);
  request.StartLoading();
  scene_change.StartGameLoading();
  game.Run(0.3f);
  scene_change.StartGameLoading();
  game.Run(0.75f);
  EXPECT_EQ(request.LoadingBackground->color.a, 0);
  // One half turn in 0.75 s; a second, unended spin would have brought it back round.
  const float angle = scene_change.LoadingCircle->node().LocalEulerAngles().z;
  // DeltaAngle gives the shorter way round, so a half turn may read as 180 or -180; the absolute
  // value takes both, and 8 degrees allow for the length of a frame.
  EXPECT_NEAR(std::abs(engine::DeltaAngle(0, angle)), 180, 8);
  game.world().SetTimeScale(1);
  request.EndLoading();
  scene_change.EndLoading();
}

TEST_F(Popups, ASpeakerIsNamedAsSpelledAndAnUnknownFaceGetsTheDefaultPortrait) {
  model::PlayerClass speaker;
  speaker.name = "<color=#FF0000>Sam</color> 7";
  speaker.appearance.Id = "NoSuchFace";
  shared().DialogBox->Init(speaker, "!");
  const engine::RichText title = engine::ParseRichText(shared().DialogBox->Title->GetText(), 20);
  // The tag in the name must be shown as typed: one span means it was not read as a colour, and
  // the search below finds its characters in the text.
  EXPECT_EQ(title.spans.size(), 1);
  EXPECT_NE(title.characters.find(u"color=#FF0000>Sam"), std::u16string::npos);
  // U+2069 closes a directional isolate, which keeps the name and its number in order inside
  // right-to-left text.
  EXPECT_TRUE(title.characters.ends_with(u" 7\u2069"));
  EXPECT_EQ(shared().DialogBox->Character->Sprite(), game.world().assets().Sprite("portraits/Default"));
  game.Tap("DialogBox/Ok");
  game.AwaitGone("DialogBox");
}

TEST_F(Popups, ASecondTapOnAnInfoButtonClosesTheBubble) {
  InfoTooltipUI& bubble = *shared().InfoTooltip;
  bubble.Show("CupTitle", "CupInfo", {0, 0}, InfoTooltipArrowPosition::UpLeft);
  game.Run(0.3f);
  const engine::Vec2 pivot = bubble.node().frame().pivot;
  // The same call on an open bubble closes it, and the position passed with it must leave the
  // placement alone.
  bubble.Show("CupTitle", "CupInfo", {0, 0}, static_cast<InfoTooltipArrowPosition>(40));
  game.AwaitGone("InfoTooltipUI", 0.5f);
  EXPECT_EQ(bubble.Position, engine::Vec2(0));
  // Opening with the value 40 keeps the pivot that UpLeft had set.
  bubble.Show("CupTitle", "CupInfo", {0, 0}, static_cast<InfoTooltipArrowPosition>(40));
  EXPECT_EQ(bubble.node().frame().pivot, pivot);
}

TEST_F(Popups, ABubbleStaysOnScreenUntilAnyPressAndAHintCannotBeCutShort) {
  // At x = 620 the bubble would pass the right edge at 640, so its body is pushed inwards while
  // the arrow still points at 620.
  shared().InfoTooltip->Show("CupTitle", "CupInfo", {620, 300});
  shared().UiTooltip->Show("Ok");
  // This hint comes while the first is up and is dropped: the text read below is the Persian for
  // OK.
  shared().UiTooltip->Show("No");
  game.Run(0.5f);
  EXPECT_LE(game.Await("InfoTooltipUI").CanvasBounds().max.x, 640);
  EXPECT_NEAR(X("InfoTooltipUI/Arrow"), 620, 0.1);
  EXPECT_EQ(game.TextOf("UiTooltipUI"), "باشه");

  // Far from the bubble, to show that a press anywhere closes it.
  game.TapAt({-600, 340});
  game.AwaitGone("InfoTooltipUI", 0.5f);
  game.AwaitGone("UiTooltipUI");
}

}  // namespace
}  // namespace screens
