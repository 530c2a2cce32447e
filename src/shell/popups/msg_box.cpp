/*
 * Shows a message with either an Ok button or a Yes and No pair, and passes the answer to the
 * message's callback as a bool. Show keeps a copy of the message, because the callback is needed
 * only when a button is pressed. Ok counts as yes, and the close button counts as no.
 */
#include "shell/popups/msg_box.h"

#include "core/util/extention.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {
using core::MsgBoxType;

namespace {

void SetText(ui::Text* text, const std::string& entry, const std::vector<std::string>& arguments = {}) {
  core::Extention::SetLocalizedStringOrText(text, "MessageBoxTable", entry, arguments);
}

}  // namespace

void MsgBox::Show(const core::Message& message) {
  message_ = message;
  CloseBtn->SetActive(message.closable);
  SetText(Description, message.description, message.arguments);
  SetText(Title, message.title);
  SetText(BtnOk->GetInChildren<ui::Text>(), message.ok);
  SetText(BtnYes->GetInChildren<ui::Text>(), message.yes);
  SetText(BtnNo->GetInChildren<ui::Text>(), message.no);
  ShowButtons(message.type);
  UiHandler::Instance->ShowPopup(node(), message.animation);
}

void MsgBox::ShowButtons(MsgBoxType type) const {
  BtnOk->SetActive(type == MsgBoxType::Info);
  BtnYes->SetActive(type != MsgBoxType::Info);
  BtnNo->SetActive(type != MsgBoxType::Info);
  // The row runs from the right, where the preferred answer stands.
  (type == MsgBoxType::PreferedNoAnswer ? BtnNo : BtnYes)->SetSiblingIndex(0);
}

void MsgBox::Answer(bool yes) {
  // Hiding comes before the callback: if the callback shows another message in this box, a later
  // hide would close that one.
  UiHandler::Instance->HidePopup(node());
  engine::Call(message_.callback, yes);
}

void ShowMessage(const core::Message& message) { PopupHandler::Instance->MsgBox->Show(message); }

}  // namespace screens
