#include "squad/profile/profile_popup_ui.h"

#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "squad/profile/profile_panels.h"
#include "squad/report/report_popup_ui.h"

namespace screens {

void ProfilePopupUI::Init(const model::ProfileClass* profile, float delay, bool withAnimatoin,
                          engine::Action onClose) {
  // The popup shows a copy. Its kit toggle swaps the copy's kits only: another user's profile must not change
  // under our hands, and the user's own kits change on the server's record alone, which this toggle never
  // sends.
  Profile = std::make_unique<model::ProfileClass>();
  Profile->Clone(profile ? *profile : model::UserProfile());
  OnClose = std::move(onClose);
  ReportButton->SetActive(Profile->id != model::UserProfile().id);
  Info->Init(Profile.get(), delay);
  Team->Init(&Profile->team, delay, withAnimatoin);
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
}

void ProfilePopupUI::Close() {
  Team->Close();
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple, [this] { engine::Call(OnClose); });
}

void ProfilePopupUI::ShowReportPopup() {
  if (ReportPopupUI* report = PopupHandler::Instance->ReportPopup) report->ShowPopup(*Profile);
}

}  // namespace screens
