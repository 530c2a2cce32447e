/// The profile of the user's own team or of another user's: summary, captain, starting cards and rating.
#pragma once

#include <memory>

#include "engine/ui/element.h"
#include "model/profile/profile_class.h"

namespace screens {

class ProfileInfoUI;
class ProfileTeamUI;

class ProfilePopupUI : public engine::Component {
 public:
  /// The popup shows a copy of `profile`, or of the user's own when it is null. `onClose` runs once the
  /// popup has closed.
  void Init(const model::ProfileClass* profile, float delay, bool withAnimatoin, engine::Action onClose = {});
  void Close();
  void ShowReportPopup();

  ProfileInfoUI* Info = nullptr;
  ProfileTeamUI* Team = nullptr;
  engine::Node* ReportButton = nullptr;
  /// A copy, so that trying the away kit on here leaves the shown team as it is.
  std::unique_ptr<model::ProfileClass> Profile = std::make_unique<model::ProfileClass>();
  engine::Action OnClose;
};

ui::Element Layout(ProfilePopupUI& popup);

}  // namespace screens
