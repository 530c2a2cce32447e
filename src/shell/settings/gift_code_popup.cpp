/*
 * Sends a typed gift code to the server, then applies and shows the items that come back or tells
 * why the code was refused. A refusal is recognised by its wording, which GiftCodeRefusal turns
 * into a message key. Codes refused as invalid are counted, and past a limit nothing more is sent.
 * Close empties the field and runs the callback that ShowPopup was given.
 */
#include "shell/settings/gift_code_popup.h"

#include <array>
#include <utility>

#include "core/services/game_analytics_handler.h"
#include "engine/ui/controls/input_field.h"
#include "model/api/endpoints.h"
#include "model/menu_links.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/settings/neighbour_popups.h"

namespace screens {

namespace {

// The check is for more than this, so five invalid codes can be sent: after the fourth the counter
// is 4 and the next code still goes out, and after the fifth it is 5 and the sixth try is stopped.
constexpr int kMostInvalidCodes = 4;
// Shared by the table and RedeemGiftCode, which counts a refusal only when it maps to this key.
constexpr char kInvalidCode[] = "GiftCodeIsInvalid";

/// In the order in which the answer is searched.
constexpr std::array<std::pair<const char*, const char*>, 4> kRefusals{{
    {"The entered gift code is invalid.", kInvalidCode},
    {"This gift code has expired.", "GiftCodHasExpired"},
    {"The usage limit for this gift code has been reached.", "GiftCodeLimit"},
    {"You have already submited this gift code.", "GiftCodeAlreadySubmited"},
}};

}  // namespace

std::string GiftCodeRefusal(const std::string& body) {
  // The sentence may stand anywhere in the body, and the first entry found decides the message.
  for (const auto& [text, message] : kRefusals) {
    if (body.find(text) != std::string::npos) return message;
  }
  // A body with none of the sentences, an empty one included, is reported as a failed connection.
  return "ConnectionFailed";
}

void GiftCodePopupUI::ShowPopup(engine::Action callback) {
  Callback = std::move(callback);
  GiftCode->SetText("");
  UiHandler::Instance->ShowPopup(node());
  core::GameAnalyticsHandler::SendEvent("GiftCode:Show");
}

void GiftCodePopupUI::RedeemGiftCode() {
  core::GameAnalyticsHandler::SendEvent("GiftCode:Click");
  const std::string code = GiftCode->GetText();
  if (code.empty()) return ShowMessage({.description = "FillGiftCodeField"});
  // ShowPopup does not reset the counter, so closing the popup and opening it again gives no new
  // tries.
  if (invalidCodeCounter > kMostInvalidCodes) {
    ShowMessage({.description = "TooManyInvalidGiftCode"});
    return Close();
  }
  model::Backend().Send(model::api::kRedeemGiftCode, {.gift_code = code},
                        Guard([this](const core::HttpResponse<model::ItemList>& answer) {
                          if (answer.Succeeded()) {
                            // Closing comes first, so Callback runs before the items are applied
                            // and before the pack popup opens.
                            Close();
                            // The pack popup applies them again as it shows them; each entry takes effect
                            // once.
                            const model::ItemList& items = answer.SerializedBody;
                            model::ProfileHandler::Instance->ApplyItem(items, false);
                            core::Use<model::PackOpener>().ShowMultiPackPopup(items, [] {});
                            return;
                          }
                          const std::string message = GiftCodeRefusal(answer.Body);
                          if (message == kInvalidCode) ++invalidCodeCounter;
                          ShowMessage({.description = message});
                        }));
}

// Input popups empty their fields when they close.
void GiftCodePopupUI::Close() {
  GiftCode->SetText("");
  UiHandler::Instance->HidePopup(node());
  engine::Call(Callback);
}

void GiftCodePopupUI::Click() {
  Close();
  OpenSocialMediaPopup();
}

}  // namespace screens
