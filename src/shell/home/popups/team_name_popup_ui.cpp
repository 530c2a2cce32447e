/*
 * Sends a new team name to the backend and applies it locally only after the request succeeds.
 * Success closes the popup, which runs the caller's callback; a failure leaves it open.
 */
#include "shell/home/popups/team_name_popup_ui.h"

#include "engine/ui/controls/input_field.h"
#include "model/api/endpoints.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"

namespace screens {

void TeamNamePopupUI::ShowPopup(engine::Action close) {
  Callback = std::move(close);
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp);
}

void TeamNamePopupUI::Close() {
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
  // The field is emptied here, so the next opening doesn't start with the text typed this time.
  TeamName->SetText("");
  engine::Call(Callback);
}

void TeamNamePopupUI::SubmitTeamName() {
  const std::string name = TeamName->GetText();
  if (name.empty()) return ShowMessage({"FillTeamNameField"});
  // The lambda keeps its own copy of the name, so the profile gets the name that was sent even if
  // the field has changed since.
  model::Backend().Send(model::api::kChangeTeamName, {.name = name},
                        Guard([this, name](const core::HttpResponse<model::ChangeTeamNameResponse>& answer) {
                          if (!answer.Succeeded()) {
                            TeamName->SetText(model::UserProfile().team.name);
                            return ShowMessage({"ConnectionFailed"});
                          }
                          // The profile is updated first, so the home menu and the callback run by
                          // Close already find the new name there.
                          model::UserProfile().team.name = name;
                          if (HomeMenu* home = UiHandler::Instance->HomeMenu) home->ShowTeamName();
                          Close();
                        }));
}

}  // namespace screens
