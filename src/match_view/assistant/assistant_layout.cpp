#include "match_view/assistant/assistant_handler.h"
#include "match_view/tutorial/tutorial_widgets.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

using Emotion = AssistantCoach::Emotion;

/// The coach's pictures are 280x290; he stands just inside the panel's lower border.
constexpr engine::Vec2 kCoachSize{252, 261};
/// How far above his picture's lower edge the coach begins to fade out.
constexpr float kCoachFade = 44;
constexpr float kSpeechWidth = 560;
constexpr float kAnswerWidth = 260;
/// The highlight's frame stands a little outside the button.
constexpr float kFrameInset = -10;

std::vector<AssistantCoach::NamedFace> Faces() {
  std::vector<AssistantCoach::NamedFace> faces;
  for (const Emotion emotion :
       {Emotion::Amazing, Emotion::Earnest, Emotion::Happy, Emotion::Think, Emotion::Welcome}) {
    const std::string name = AssistantCoach::EmotionName(emotion);
    faces.push_back({name, "coach/" + name});
  }
  return faces;
}

}  // namespace

Element Layout(AssistantCoach& popup) {
  popup.CoachEmotionSpriteCollection = Faces();
  const Element speech = Column(kSmallGap, Caption(kPaperTitle, "CoachName"),
                                Paragraph(kPaperBody).Named("Text").Bind(popup.txt))
                             .Align(Alignment::Start)
                             .Padding({kWideGap, kGap})
                             .Width(kSpeechWidth)
                             .Background(kPaper);
  const Element ok = TextButton("Ok", kPrimary, "Ok", "icon/check-bold")
                         .Width(kAnswerWidth)
                         .OnClick(popup, &AssistantCoach::Ok);
  const Element words = Column(kGap, speech, ok).Padding({0, kWideGap, 0, kWideGap});
  const Element face = CoachFigure("coach/Amazing", kCoachSize).Bind(popup.coach);
  return Row(kGap, face, words)
      .Named("AssistantCoach")
      .Align(Alignment::End)
      .Padding({kWideGap, 0, 32, kPanel.border})
      .Background(kPanel)
      .BlocksPointer()
      .Children(CloseButton().OnClick(popup, &AssistantCoach::Close))
      .Hidden();
}

Element CoachFigure(const std::string& sprite, engine::Vec2 size) {
  return Group("Coach", Picture(sprite).Named("Face").Stretch())
      .Size(size.x, size.y)
      .Clip()
      .Do([](engine::Node& frame) { frame.Get<Mask>()->soft_edges.bottom = kCoachFade; });
}

Element Layout(AssistantMask& mask) {
  // Lighter than a popup's dim: what the coach points at may stand on a popup that dims the screen already,
  // and the rest of that popup must stay readable around it.
  const auto shade = [](const std::string& name) {
    return Panel(kHighlightShade).Named(name).Pivot(kCenter).Anchor(kCenter);
  };
  const Element target =
      Group(
          "Target", Picture().Named("Glow").Stretch().Opacity(0.25f).Additive().Bind(mask.btnImage),
          Pulsing(
              Panel(kSelection).Named("Frame").Stretch({kFrameInset, kFrameInset, kFrameInset, kFrameInset})))
          .Pivot(kCenter)
          .Anchor(kCenter)
          .OnClick(mask, &AssistantMask::Click)
          .Bind(mask.btn);
  return Layer("AssistantMask", shade("Above").Bind(mask.Shades), shade("Below").Bind(mask.Shades),
               shade("Left").Bind(mask.Shades), shade("Right").Bind(mask.Shades), target,
               Widget<TutorialHandUI>(std::string("MaskHand")).Bind(mask.Hand))
      .BlocksPointer()
      .Hidden();
}

}  // namespace screens
