/*
 * Lays out the feedback popup and the two buttons that open it, a labelled one for the settings
 * and a round one for a screen's bar. Both buttons go through Wired, which gives the component its
 * category and title key and adds the badge. The popup's controls are bound to the fields through
 * which FeedbackPopupUI locks, opens and fills them.
 */
#include "engine/json/enum_names.h"
#include "engine/ui/controls/input_field.h"
#include "shell/settings/feedback_popup.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr char kFeedbackIcon[] = "icon/chat-circle-text-fill";

// An empty tag that selects the Layout overload of the round button; the labelled button's
// overload takes a title key in the same place.
struct Round {};

Element Wired(FeedbackButtonUI& button, model::Categories category, const std::string& title_key,
              Element face) {
  // Has to be set before the button starts, since Start looks up the stored feedback by it.
  button.Category = category;
  button.Text = title_key;
  return face.OnClick(button, &FeedbackButtonUI::ShowPopup).Children(Widget<AlarmUI>().Bind(button.Alert));
}

Element Layout(FeedbackButtonUI& button, model::Categories category, Round /*round*/) {
  // The title keys of the screens' categories are "Feedback" and the category's name.
  return Wired(button, category, "Feedback" + engine::EnumName(category),
               IconButton("FeedbackButtonUI", kQuiet, kFeedbackIcon));
}

}  // namespace

Element Layout(FeedbackButtonUI& button, model::Categories category, const std::string& title_key) {
  return Wired(button, category, title_key,
               TextButton("FeedbackButtonUI", kQuiet, "SettingsFeedback", kFeedbackIcon));
}

Element FeedbackButton(model::Categories category) {
  return Widget<FeedbackButtonUI>(category, Round{}).Named("Feedback");
}

Element Layout(FeedbackPopupUI& popup) {
  // Two bindings serve two uses: the paragraph takes the answer's text, and the row around it is
  // shown or hidden as a whole.
  const Element response = Row(0, Paragraph(kBody).Named("Answer").Bind(popup.Response))
                               .Named("Response")
                               .Padding({kGap, kSmallGap})
                               .FillWidth()
                               .Background(kWell)
                               .Bind(popup.ResponseLine)
                               .Hidden();
  // Both buttons are laid out, but Editable leaves one of them active: Send while the field is
  // open, Edit while it is locked.
  const Element buttons = Row(kGap,
                              TextButton("Send", kConfirm, "FeedbackSend", "icon/paper-plane-tilt-fill")
                                  .OnClick(popup, &FeedbackPopupUI::SendFeedback)
                                  .Bind(popup.SendButton),
                              TextButton("Edit", kSecondary, "FeedbackEdit", "icon/pencil-simple-fill")
                                  .OnClick(popup, &FeedbackPopupUI::EditFeedback)
                                  .Bind(popup.EditButton));
  // The title is a bound label, as ShowPopup writes the category into it. This form of Dialog is
  // given no close callback, so the close button is added among the children.
  return Dialog("FeedbackPopupUI", 760, Label(kTitle).Bind(popup.Text))
      .Children(
          CloseButton().OnClick(popup, &FeedbackPopupUI::Close),
          Row(kGap, Icon("emoji/speech-balloon", 64), Passage(kBody, "FeedbackHint").FillWidth()).FillWidth(),
          TextArea("Feedback", "FeedbackField", 190).Bind(popup.Feedback), response, buttons);
}

}  // namespace screens
