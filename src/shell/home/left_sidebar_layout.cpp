#include "shell/home/left_sidebar_ui.h"
#include "shell/theme/parts.h"
#include "shell/widgets/switches.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

/// How far the panel stands from the bar's origin, which lies that far outside the screen's edge: hiding
/// the bar moves it out by this much, far enough that the share button's badge goes out of sight too.
constexpr float kPanelOffset = 150;
/// The toggle stands this far right of the panel's middle; hidden, it stays in reach at the edge.
constexpr float kToggleFromPanel = 132;
constexpr float kToggleOffset = kPanelOffset + kToggleFromPanel;
/// Beside the upper buttons, leaving the lower left corner to the home menu's board of icons.
constexpr float kToggleUp = 96;
/// The share button's gift badge stands on its right edge, this far out: its picture fills the rest.
constexpr float kBadgeOut = 12;
/// Where the panel's middle stands from the screen's edge while the bar is shown.
constexpr float kPanelMiddle = 58;

Element Round(std::string name, const BoxStyle& style, const std::string& icon) {
  return IconButton(std::move(name), style, icon).Size(68);
}

}  // namespace

Element Layout(LeftSidebarUI& bar) {
  const Element panel =
      Column(kSmallGap,
             Round("Settings", kQuiet, "icon/gear-six-fill").OnClick(bar, &LeftSidebarUI::GoToSettingMenu),
             Round("SocialMedia", kSpecial, "icon/share-network-fill")
                 .OnClick(bar, &LeftSidebarUI::ShowSocialMediaPopup)
                 .Children(Widget<AlarmUI>().CenterAt(kRight, kBadgeOut, 0).Bind(bar.Alarm)),
             Round("Support", kSecondary, "icon/headset-fill").OnClick(bar, &LeftSidebarUI::GoToSupport),
             Round("GiftCode", kConfirm, "icon/gift-fill").OnClick(bar, &LeftSidebarUI::GoToGiftCodePopup))
          .Named("ButtonPanel")
          .Padding(10)
          .Background(kGlass)
          .CenterAt(kCenter, kPanelOffset, 0)
          .Bind(bar.ButtonPanel);
  const Element toggle = IconButton("Toggle", kQuiet, "icon/caret-left-bold")
                             .Size(52, 88)
                             .CenterAt(kCenter, kToggleOffset, kToggleUp)
                             .OnClick(bar, &LeftSidebarUI::Click)
                             .Bind(bar.Toggle);
  return Group("LeftSidebarUI", panel, toggle).Size(1).Anchor(kLeft, kPanelMiddle - kPanelOffset, -20);
}

}  // namespace screens
