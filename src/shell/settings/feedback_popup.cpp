/*
 * Joins the feedback button, its badge for an unread answer, and the popup where the user writes.
 * The button looks up the stored feedback of its category when it starts, hands its text and
 * answer to the popup, and notes the answer as read in the preferences. The popup sends a new text
 * to the server and changes the profile and the preferences only once that has succeeded.
 */
#include "shell/settings/feedback_popup.h"

#include "core/util/extention.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/input_field.h"
#include "model/api/endpoints.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/widgets/switches.h"

namespace screens {

std::string ReadResponseKey(model::Categories category) {
  return kReadResponseKey + std::string(engine::EnumName(category));
}

void FeedbackButtonUI::Start() {
  feedback = model::UserProfile().feedback.Get(Category);
  // The preferences hold the text of the answer last read, not a mere flag, so an answer that has
  // been reworded counts as unread again.
  const bool unread = feedback && !feedback->response.empty() &&
                      feedback->response != platform::Prefs().GetString(ReadResponseKey(Category));
  if (unread) {
    Alert->Active(AlarmType::None);
  } else {
    Alert->Deactive();
  }
}

void FeedbackButtonUI::ShowPopup() {
  // Without stored feedback both stay nullopt, and the popup opens with an empty field ready for
  // writing.
  const auto text = feedback ? std::optional(feedback->feedback) : std::nullopt;
  const auto response = feedback ? std::optional(feedback->response) : std::nullopt;
  if (FeedbackPopupUI* popup = PopupHandler::Instance->FeedbackPopup) {
    popup->ShowPopup(Category, Text, text, response);
  }
  Alert->Deactive();
  // Start compares with this text, so the badge stays off at later starts until the answer
  // changes.
  if (response && !response->empty()) platform::Prefs().SetString(ReadResponseKey(Category), *response);
}

void FeedbackPopupUI::ShowPopup(model::Categories category, const std::string& title_key,
                                const std::optional<std::string>& text,
                                const std::optional<std::string>& response) {
  Category = category;
  // A title key that "UiTable" lacks gives way to "ThisSession", so that the bare key does not end
  // up in the title.
  const bool known = engine::World::Current().strings().Find("UiTable", title_key) != nullptr;
  core::Extention::SetLocalizedStringOrText(Text, "UiTable", "FeedbackTitle",
                                            {known ? title_key : "ThisSession"});
  Feedback->SetText(text.value_or(""));
  const std::string answer = response.value_or("");
  Response->SetText(core::Extention::GetLocalizedStringOrText("UiTable", "Admin") + engine::Literal(answer));
  ResponseLine->SetActive(!answer.empty());
  // An earlier text that is empty counts as none and leaves the field open.
  Editable(!text.has_value() || text->empty());
  UiHandler::Instance->ShowPopup(node());
}

void FeedbackPopupUI::Editable(bool editable) const {
  Feedback->SetEnabled(editable);
  SendButton->SetActive(editable);
  EditButton->SetActive(!editable);
}

void FeedbackPopupUI::EditFeedback() {
  Editable(true);
  Feedback->Focus();
  ResponseLine->SetActive(false);
}

void FeedbackPopupUI::SendFeedback() {
  const std::string text = Feedback->GetText();
  if (text.empty()) return;
  // Copied before sending, because the popup may be showing another category when the answer
  // arrives, and the text has to be recorded under the one it was sent for.
  const model::Categories category = Category;
  model::Backend().Send(model::api::kSendFeedback, {.category = category, .feedback = text},
                        Guard([this, category, text](const core::HttpResponse<>& answer) {
                          // A failed send leaves the popup open with its text, so the user can try
                          // again.
                          if (!answer.Succeeded()) return ShowMessage({.description = "ConnectionFailed"});
                          model::UserProfile().feedback.Update(category, text);
                          // With the key gone, an answer to the new text counts as unread even
                          // when it is worded like the last one.
                          platform::Prefs().DeleteKey(ReadResponseKey(category));
                          Close();
                          ShowMessage({.description = "ThanksForFeedback"});
                        }));
}

void FeedbackPopupUI::Close() {
  Feedback->SetText("");
  UiHandler::Instance->HidePopup(node());
}

}  // namespace screens
