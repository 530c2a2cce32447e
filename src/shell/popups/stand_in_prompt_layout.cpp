/*
 * Builds the prompt that lets the user choose how a simulated ad or purchase ends, and registers
 * it as the platform::Prompt. Each of the three buttons leads to one outcome, which Answer passes
 * to the waiting caller. The bound widgets must exist before Ask runs, as it fills them in.
 */
#include "engine/scene/world.h"
#include "shell/popups/stand_in_prompt.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(StandInPrompt& prompt) {
  prompt.world().Provide<platform::Prompt>(prompt, &prompt);

  const Element stamp = Row(kSmallGap, Icon("icon/flask-fill", 26), Caption(kTag, "StandInStamp"))
                            .Named("Stamp")
                            .Padding({kGap, 6})
                            .Background(kPill);
  // The picture, hint and subject are left blank because Ask sets them for each question; the
  // subject line is active only for testers.
  const Element message = Row(kWideGap, Picture().Named("Picture").Size(96).Bind(prompt.Picture),
                              Column(kSmallGap, Paragraph(kLead).Named("Hint").Bind(prompt.Hint),
                                     Label(kCaption).Named("Subject").Bind(prompt.Subject))
                                  .FillWidth());
  // Only the finish button is bound, since its label differs between an ad and a purchase. Cancel
  // and Fail keep the fixed entries given here.
  const Element outcomes = Row(kGap,
                               TextButton("Finish", kConfirm, "", "icon/check-bold")
                                   .Width(240)
                                   .OnClick(prompt, &StandInPrompt::FinishClick)
                                   .Bind(prompt.BtnFinish),
                               TextButton("Cancel", kSecondary, "StandInCancel", "icon/x-bold")
                                   .Width(200)
                                   .OnClick(prompt, &StandInPrompt::CancelClick),
                               TextButton("Fail", kDanger, "StandInFail", "icon/warning-fill")
                                   .Width(200)
                                   .OnClick(prompt, &StandInPrompt::FailClick));
  return Dialog("StandInPrompt", 760, Label(kTitle).Bind(prompt.Title))
      .Children(stamp, message.Padding({kWideGap, 28}).FillWidth().Background(kWell), outcomes);
}

}  // namespace screens
