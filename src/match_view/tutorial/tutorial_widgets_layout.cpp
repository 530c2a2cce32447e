#include "engine/ui/elements.h"
#include "engine/ui/graphics/graphic.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kBubbleWidth = 600;
constexpr engine::Vec2 kCoachSize{200, 207};
/// His picture is cut at his chest: he fades out over this much above the cut, as in the match's strip.
constexpr float kCoachFade = 44;
/// A picture of the action button beside the sentence: an illustration, not the live hint, which comes on the
/// button itself once the box is tapped away.
constexpr float kIconSide = 104;
constexpr float kMarkSide = 46;
/// The rim of the marks' backing around the sockets.
constexpr float kMarksRim = 6;
constexpr float kMarksHeight = kMarkSide + 2 * kMarksRim;
/// Resting on an end socket, the caption still reaches past the other end of the row and its backing.
constexpr float kCaptionWidth = 2 * (2 * (kMarkSide + kGap) + kMarkSide / 2 + kMarksRim) + 2 * kWideGap + 28;
/// Taller than the marks' backing, which it hides while it rests on the row.
constexpr float kCaptionHeight = kMarksHeight + kSmallGap;
/// The coach speaks below the lesson's panel, which stands at the top with its caption under the marks.
constexpr float kDialogTop = kMargin + kMarksHeight + kGap + kCaptionHeight + kGap;
constexpr engine::Vec2 kHandSize{96, 115};
/// The fingertip, as a fraction of the hand's picture from its lower left corner.
constexpr engine::Vec2 kFingertip{46.0f / 120, 1 - 10.0f / 144};
constexpr float kRippleSide = 128;
/// Dark enough to set the coach apart from the court, light enough to keep the players in sight.
constexpr float kShadeOpacity = 0.6f;

/// "Hold the button": the action button with a pressing finger on it.
Element HoldIcon() {
  return Group("HoldIcon", Picture("controls/BaseOrange").Size(kIconSide).Anchor(kCenter),
               Picture("controls/Serve").Size(kIconSide * 0.7f).Anchor(kCenter),
               Picture("tutorial/HandPressed")
                   .Size(kIconSide * 0.45f, kIconSide * 0.55f)
                   .Anchor(kBottomLeft, kIconSide * 0.27f, 0))
      .Size(kIconSide);
}

/// On a pill of its own, so that it reads over any part of the court.
Element TapToContinue() {
  return Row(0, Caption(kCaptionStrong, "TapToContinue"))
      .Named("TapHint")
      .Padding({kGap, kSmallGap})
      .Background(kPill);
}

/// The place of a try not yet passed: a dark socket with the try's number, faint, where its tick will stand.
constexpr BoxStyle kSocket{
    .fill = kInk.WithAlpha(0.7f), .radius = kRound, .border = 3, .border_color = kWhite.WithAlpha(0.45f)};
constexpr float kGhostOpacity = 0.45f;
/// A passed try: the same socket, closed, under its tick.
constexpr BoxStyle kPassedSocket{
    .fill = kInk, .radius = kRound, .border = 3, .border_color = kWhite.WithAlpha(0.45f)};

/// Under the three sockets, dark and opaque: the hall behind, its boards and banners included, does not show
/// through the faint numbers.
constexpr BoxStyle kMarksBacking{.fill = {kNavy, kInk},
                                 .radius = kRound,
                                 .border = 2,
                                 .border_color = kWhite.WithAlpha(0.3f),
                                 .shadow = 6};

/// A socket for each try, so that the row keeps its three places; `mark` is the tick that a pass shows.
Element Mark(int number, engine::Node*& mark) {
  const std::string name = "Step" + std::to_string(number);
  return Group(name + "Slot", Panel(kSocket).Size(kMarkSide).Anchor(kCenter),
               Label(kNumber)
                   .Named("Number")
                   .Says(std::to_string(number))
                   .Anchor(kCenter)
                   .Opacity(kGhostOpacity),
               Panel(kPassedSocket)
                   .Named(name)
                   .Size(kMarkSide)
                   .Anchor(kCenter)
                   .Hidden()
                   .Bind(mark)
                   .Children(Picture("menu/Tick").Size(kMarkSide - 6).Anchor(kCenter)))
      .Size(kMarkSide);
}

}  // namespace

Element Layout(TutorialDialogBox& box) {
  const Element words = Column(kSmallGap, Caption(kPaperTitle, "CoachName"),
                               Paragraph(kPaperBody).Named("Text").Align(TextAlign::Right).Bind(box.Text))
                            .Align(Alignment::Start)
                            .FillWidth();
  // The sentence's picture stands at its end, inside the bubble.
  const Element speech = Row(kGap, words, HoldIcon().Hidden().Bind(box.Icons))
                             .Named("Speech")
                             .Padding({kWideGap, kGap})
                             .Width(kBubbleWidth)
                             .Background(kPaper);
  const Element popup =
      Row(kGap,
          Group("CoachFrame", Picture("coach/Welcome").Named("Coach").Stretch().Bind(box.Coach))
              .Size(kCoachSize.x, kCoachSize.y)
              .Clip()
              .Do([](engine::Node& frame) { frame.Get<Mask>()->soft_edges.bottom = kCoachFade; }),
          // The hint stands at the coach's end of the bubble, away from the server and the power bar on
          // the left of the court.
          Column(kSmallGap, speech, Pulsing(TapToContinue()))
              .Align(Alignment::Start)
              .Padding({0, 0, 0, kGap}))
          .Align(Alignment::End)
          .Named("Popup")
          .Anchor(kTop, 0, -kDialogTop)
          .Bind(box.Popup);
  return Layer("TutorialDialogBox", Panel(kShade).Named("Shade").Stretch().Opacity(kShadeOpacity), popup)
      .BlocksPointer()
      .OnTap([&box] { box.Click(); })
      .Hidden();
}

Element Layout(TutorialStepUI& panel) {
  // The caption comes to rest on one of the sockets and hides the whole row, its backing included.
  const Element marks = Row(kGap, Mark(1, panel.Step1), Mark(2, panel.Step2), Mark(3, panel.Step3))
                            .Named("Marks")
                            .Padding({kMarksRim, kMarksRim})
                            .Background(kMarksBacking)
                            .Bind(panel.Marks);
  const Element caption = Caption(kHeading, "").Named("Caption").Bind(panel.Text);
  const Element area = Row(0, caption)
                           .Named("TextArea")
                           .Justify(Alignment::Center)
                           .Width(kCaptionWidth)
                           .Height(kCaptionHeight)
                           .Background(kRibbon)
                           .Bind(panel.TextArea);
  const Element skip = SkipButton().OnClick(panel, &TutorialStepUI::Skip).Hidden().Bind(panel.SkiBtn);
  return Layer("TutorialStepUI", Column(kGap, marks, area).Named("Panel").Anchor(kTop, 0, -kMargin), skip)
      .Do([&panel](engine::Node& node) { panel.TextHome = node.FindDescendant("TextArea")->Position(); })
      .Hidden();
}

Element Layout(TutorialHandUI& hand, std::string name, bool left) {
  hand.IsLeftHand = left;
  const Element ripple =
      Picture("tutorial/HandRipple").Named("ClickPoint").Size(kRippleSide).Bind(hand.ClickPoint);
  const Element finger = Group("Finger", Group("Hand", Picture("tutorial/Hand")
                                                           .Named("Picture")
                                                           .Size(kHandSize.x, kHandSize.y)
                                                           .CenterAt(kCenter)
                                                           .Pivot(kFingertip))
                                             .Bind(hand.Hand))
                             .Bind(hand.Finger);
  return Layer(std::move(name), ripple, finger).Hidden();
}

Element Layout(TutorialAction& action) {
  const Element arrow =
      Picture("controls/ArrowDown").Named("Arrow").Size(kTouch).OnClick(action, &TutorialAction::Click);
  return Layer("TutorialAction", arrow.Bind(action.arrow)).Hidden();
}

Element Layout(TxtMotivate& /*word*/) {
  return Caption(kBanner, "Great").Named("TxtMotivate").Anchor(kCenter);
}

}  // namespace screens
