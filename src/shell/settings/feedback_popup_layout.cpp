#include "engine/ui/controls/input_field.h"
#include "shell/settings/feedback_popup.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace screens {
using namespace ui;
using namespace theme;

Element Layout(FeedbackButtonUI& button, model::Categories category, const std::string& title_key) {
  button.Category = category;
  button.Text = title_key;
  return TextButton("FeedbackButtonUI", kQuiet, "SettingsFeedback", "icon/chat-circle-text-fill")
      .OnClick(button, &FeedbackButtonUI::ShowPopup)
      .Children(Widget<AlarmUI>().Bind(button.Alert));
}

Element Layout(FeedbackPopupUI& popup) {
  const Element response = Row(0, Paragraph(kBody).Named("Answer").Bind(popup.Response))
                               .Named("Response")
                               .Padding({kGap, kSmallGap})
                               .FillWidth()
                               .Background(kWell)
                               .Bind(popup.ResponseLine)
                               .Hidden();
  const Element buttons = Row(kGap,
                              TextButton("Send", kConfirm, "FeedbackSend", "icon/paper-plane-tilt-fill")
                                  .OnClick(popup, &FeedbackPopupUI::SendFeedback)
                                  .Bind(popup.SendButton),
                              TextButton("Edit", kSecondary, "FeedbackEdit", "icon/pencil-simple-fill")
                                  .OnClick(popup, &FeedbackPopupUI::EditFeedback)
                                  .Bind(popup.EditButton));
  return Dialog("FeedbackPopupUI", 760, Label(kTitle).Bind(popup.Text))
      .Children(
          CloseButton().OnClick(popup, &FeedbackPopupUI::Close),
          Row(kGap, Icon("emoji/speech-balloon", 64), Passage(kBody, "FeedbackHint").FillWidth()).FillWidth(),
          TextArea("Feedback", "FeedbackField", 190).Bind(popup.Feedback), response, buttons);
}

}  // namespace screens
