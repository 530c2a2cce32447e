#include "shell/theme/parts.h"
#include "squad/profile/profile_panels.h"
#include "squad/profile/profile_popup_ui.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr float kWidth = 1180;
constexpr float kSummaryWidth = 300;
constexpr float kCardWidth = 120;
constexpr int kCardColumns = 4;
constexpr float kCaptainHeight = 360;

}  // namespace

Element Layout(ProfilePopupUI& popup) {
  // The team's panels are parts of this picture, so their component stands on the popup's own node.
  auto& team = popup.node().Add<ProfileTeamUI>();
  popup.Team = &team;
  const Element report = TextButton("Report", kDanger, "ReportUser", "icon/warning-octagon-fill")
                             .Width(190)
                             .CenterAt(kTopRight, -120, -2)
                             .OnClick(popup, &ProfilePopupUI::ShowReportPopup)
                             .Bind(popup.ReportButton);
  const Element squad = Column(kGap, Widget<ProfileCourtUI>(kCardWidth, kCardColumns).Bind(team.Court),
                               Widget<ProfileTeamInfoUI>(false).Bind(team.Info))
                            .FillWidth();
  const Element body =
      Row(kWideGap, Widget<ProfileInfoUI>(InfoForm::Full).Width(kSummaryWidth).Bind(popup.Info),
          Widget<ProfileCapitanUI>(kCaptainHeight).Bind(team.Capitan), squad)
          .FillWidth();
  // The report button stands on the corner across from the close button.
  return Dialog("ProfilePopupUI", kWidth, "ProfileTitle", [&popup] { popup.Close(); }).Children(body, report);
}

}  // namespace screens
