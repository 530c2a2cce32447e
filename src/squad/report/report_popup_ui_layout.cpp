/*
 * Builds the report dialog: whom it is about, the subject, the message and the send button. The
 * dropdown is no part of that column; it is anchored to the dialog and laid over an empty place in
 * the subject's row.
 */
#include "engine/ui/controls/input_field.h"
#include "shell/theme/parts.h"
#include "shell/widgets/dropdown_ui.h"
#include "squad/report/report_popup_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 760;
constexpr float kMessageHeight = 150;
/// From the dialog's upper edge to the subject's row, which the dropdown covers.
constexpr float kSubjectTop = 134;
// Fixed, because `kSubjectTop` counts on it: a taller line would move the subject's row down but
// leave the dropdown where it is.
constexpr float kAboutHeight = 56;

}  // namespace

Element Layout(ReportPopupUI& popup) {
  const Element about = Row(kGap, Icon("icon/warning-octagon-fill", 44).Tint(kRed),
                            Label(kLead).Named("About").FillWidth().Bind(popup.About))
                            .FillWidth()
                            .Height(kAboutHeight);
  // Holds the caption and an empty stretch for the dropdown. The caption's width of 150 returns in
  // the dropdown's right inset, and the two must change together.
  const Element subject = Row(kGap, Caption(kBodyStrong, "ReportSubject").Width(150), Gap(0).FillWidth())
                              .Named("Subject")
                              .FillWidth()
                              .Height(kTouch);
  const Element send = TextButton("Send", kPrimary, "ReportSend", "icon/paper-plane-right-fill")
                           .Width(300)
                           .OnClick(popup, &ReportPopupUI::CreateReport);
  // Added last, so that its open list lies over the message.
  const Element dropdown = Widget<DropdownUI>()
                               .Anchor(kTopLeft, 32, -kSubjectTop)
                               .StretchWidth(32, 32 + 150 + kGap)
                               .Bind(popup.Dropdown);
  return Dialog("ReportPopupUI", kWidth, "ReportTitle", [&popup] { popup.Close(); })
      .Children(about, subject,
                TextArea("Message", "ReportPlaceholder", kMessageHeight).Bind(popup.InputField), send,
                dropdown);
}

}  // namespace screens
