/*
 * Builds the message box and registers it in the world as the core::MessageBox. The pointers bound
 * here are the ones Show writes through, so the layout must come first.
 */
#include "shell/popups/msg_box.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(MsgBox& box) {
  box.world().Provide<core::MessageBox>(box, &box);

  const Element message = Row(kWideGap, Icon("emoji/megaphone", 88), Paragraph(kLead).Bind(box.Description));
  // All three buttons share one row with empty labels; Show fills in the texts and then activates
  // either Ok alone or Yes and No.
  const Element answers = Row(
      kGap,
      TextButton("Yes", kConfirm, "", "icon/check-bold")
          .Width(260)
          .OnClick(box, &MsgBox::YesClick)
          .Bind(box.BtnYes),
      TextButton("No", kDanger, "", "icon/x-bold").Width(260).OnClick(box, &MsgBox::NoClick).Bind(box.BtnNo),
      TextButton("Ok", kPrimary, "", "icon/check-bold")
          .Width(280)
          .OnClick(box, &MsgBox::OkClick)
          .Bind(box.BtnOk));
  return Dialog("MsgBox", 700, Label(kTitle).Bind(box.Title))
      .Children(CloseButton().OnClick(box, &MsgBox::CloseClick).Bind(box.CloseBtn),
                message.Padding({kWideGap, 28}).FillWidth().Background(kWell), answers);
}

}  // namespace screens
