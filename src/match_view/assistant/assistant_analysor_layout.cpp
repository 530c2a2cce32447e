/*
 * Builds the popup as one element tree: the coach's figure beside a paper note, over a row of
 * paging and help buttons. The Bind calls fill the component's pointers to the text, the page
 * label and the two paging buttons, and the click handlers lead back to its methods. Which note
 * shows is decided there, not here.
 */
#include "match_view/assistant/assistant_analysor.h"
#include "match_view/assistant/assistant_handler.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

// Seven tenths of the coach's 280x290 pictures, so he keeps his proportions.
constexpr engine::Vec2 kCoachSize{196, 203};
constexpr engine::Vec2 kNoteSize{560, 176};
constexpr float kPageButton = 200;

}  // namespace

Element Layout(AssistantAnalysor& popup) {
  // The size is fixed, so paging between a short and a long note does not resize the popup.
  const Element note = Column(kSmallGap, Caption(kPaperTitle, "CoachName"),
                              Paragraph(kPaperBody).Named("Text").Bind(popup.txt))
                           .Align(Alignment::Start)
                           .Justify(Alignment::Start)
                           .Padding({kWideGap, kGap})
                           .Size(kNoteSize.x, kNoteSize.y)
                           .Background(kPaper);
  // Not bound to the popup, so the thinking face stays for every note.
  const Element face = CoachFigure("coach/Think", kCoachSize);
  // Rows run from the right: the earlier note is on the right, the later on the left.
  const Element paging = Row(kGap,
                             TextButton("Back", kSecondary, "CoachNoteBack", "icon/caret-right-bold")
                                 .Width(kPageButton)
                                 .OnClick(popup, &AssistantAnalysor::Back)
                                 .Bind(popup.BackBtn),
                             Label(kNumber).Named("Page").Bind(popup.Page),
                             // Each chevron points outwards, the way its button pages.
                             TextButtonToLeft("Next", kSecondary, "CoachNoteNext", "icon/caret-left-bold")
                                 .Width(kPageButton)
                                 .OnClick(popup, &AssistantAnalysor::Next)
                                 .Bind(popup.NextBtn),
                             Spacer(),
                             TextButton("Faq", kQuiet, "CoachHelp", "icon/question-mark-bold")
                                 .OnClick(popup, &AssistantAnalysor::ShowFaq))
                             .FillWidth();
  // The handler holds the popup by reference, so the component must outlive the dialog.
  return Dialog("AssistantAnalysor", 880, "CoachAnalysis", [&popup] { popup.Close(); })
      .Children(Row(kGap, face, note).Align(Alignment::End).FillWidth(), paging);
}

}  // namespace screens
