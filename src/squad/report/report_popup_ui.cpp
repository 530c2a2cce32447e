/*
 * Takes a complaint from the popup's fields and sends it to the backend. `ShowPopup` must come
 * first, as it stores the reported user whose id `CreateReport` sends. The subject travels as a
 * name in the dropdown and is turned back into its enum value on sending.
 */
#include "squad/report/report_popup_ui.h"

#include <string>
#include <vector>

#include "engine/text/string_tables.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "model/api/endpoints.h"
#include "shell/controller/ui_handler.h"
#include "shell/popups/msg_box.h"
#include "shell/widgets/dropdown_ui.h"

namespace screens {

void ReportPopupUI::ShowPopup(const model::ProfileClass& reportedUser) {
  // A copy of its own, so the report doesn't depend on the caller's profile staying alive while
  // the popup is open.
  ReportedUser = std::make_unique<model::ProfileClass>();
  ReportedUser->Clone(reportedUser);
  std::vector<std::string> subjects;
  // The options are the enum's own names, which is what lets `Subject` parse the choice back.
  for (const auto& member : engine::kEnumMembers<ReportSubject>) subjects.emplace_back(member.name);
  Dropdown->Init(subjects);
  About->SetEntry("UiTable", "ReportAbout", {engine::Literal(ReportedUser->team.name)});
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
}

ReportPopupUI::ReportSubject ReportPopupUI::Subject() const {
  return engine::ParseEnum<ReportSubject>(Dropdown->Option).value_or(ReportSubject::Other);
}

void ReportPopupUI::CreateReport() {
  // The category is the enum's number, not the place in the list: `Cheating` is the second option
  // and goes out as 3.
  const model::CreateReportRequest report{.reported = ReportedUser->id,
                                          .category = static_cast<int>(Subject()),
                                          .message = InputField->GetText()};
  model::Backend().Send(model::api::kCreateReport, report,
                        Guard([this](const core::HttpResponse<std::string>& answer) {
                          // A failure keeps the popup open with what was chosen and written.
                          if (!answer.Succeeded()) return ShowMessage({.description = "ConnectionFailed"});
                          UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
                          ShowMessage({.description = "ReportSent"});
                        }));
}

void ReportPopupUI::Close() {
  // Cancelling throws the written message away, so it doesn't turn up in a report on someone else.
  InputField->SetText("");
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
}

}  // namespace screens
