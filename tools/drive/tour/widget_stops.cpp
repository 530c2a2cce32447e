#include <cmath>

#include "model/meta_handler.h"
#include "model/player/player_class.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/header_ui.h"
#include "shell/popups/tooltips.h"
#include "shell/theme/parts.h"
#include "shell/widgets/progress_bar_ui.h"
#include "shell/widgets/switches.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

using namespace ui;
using namespace theme;
using engine::Node;
using screens::ActiveBar;
using screens::ProgressBarUI;

/// Each widget on a panel of its own, in states side by side that no one screen shows at once.
Node& Sheet(const std::string& name, float width, const std::vector<Element>& rows) {
  Node& sheet =
      Column(kWideGap).Children(rows).Named(name).Width(width).Padding(kWideGap).Background(kPanel).Build(
          *screens::UiHandler::Instance->PopupLayer);
  screens::UiHandler::Instance->ShowPopup(sheet);
  return sheet;
}

/// Closes a sheet as a popup closes, dim and all, so that what comes next is seen as play shows it.
void Drop(Tour& tour, Node& sheet) {
  screens::UiHandler::Instance->HidePopup(sheet);
  tour.Run(0.5f);
  sheet.Destroy();
}

Element Labelled(const std::string& icon, const Element& bar) {
  return Row(kGap, screens::Icon(icon, 56), bar.Fill()).FillWidth();
}

void SnapBars(Tour& tour) {
  ProgressBarUI* xp = nullptr;
  ProgressBarUI* basket = nullptr;
  ProgressBarUI* upgrade = nullptr;
  ProgressBarUI* preview = nullptr;
  const ProgressBarUI::Look two_bars{.upgrade_bar = true};
  Node& sheet =
      Sheet("ProgressBarUI", 640,
            {Labelled("currency/Xp", Widget<ProgressBarUI>().Bind(xp)),
             Labelled("currency/Ball",
                      Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGoldBar, .icon = "currency/Ball"})
                          .Bind(basket)),
             Labelled("menu/Upgrade", Widget<ProgressBarUI>(two_bars).Bind(upgrade)),
             Labelled("menu/Upgrade", Widget<ProgressBarUI>(two_bars).Bind(preview))});
  xp->SetAmount(0, 500, 340, true);
  // A basket of no capacity, as a broken answer may give.
  basket->SetAmount(0, 0, 3, true);
  upgrade->SetAmount(0, 99, 62, 71, ActiveBar::Both, true);
  preview->SetAmount(0, 99, 62, 71, ActiveBar::Upgrade, true);
  tour.Snap("ProgressBarUI");
  Drop(tour, sheet);
}

void SnapBadges(Tour& tour) {
  std::vector<screens::AlarmUI*> badges;
  const auto button = [&badges](const std::string& name, const std::string& icon) {
    return screens::IconButton(name, kSecondary, icon).Children(Widget<screens::AlarmUI>().Bind(badges));
  };
  Node& sheet = Sheet("AlarmUI", 420,
                      {Row(kWideGap, button("Settings", "menu/Settings"), button("Gift", "menu/Gift"),
                           button("Club", "menu/Club"))});
  badges[0]->Active(screens::AlarmType::None);
  badges[1]->Active(screens::AlarmType::Gift);
  badges[2]->Active(screens::AlarmType::LevelUp);
  tour.Snap("AlarmUI");
  Drop(tour, sheet);
}

void SnapAvatar(Tour& tour) {
  screens::UIPlayer* avatar = nullptr;
  Node& sheet = Sheet("UIPlayerSheet", 420, {Widget<screens::UIPlayer>().Size(360, 520).Bind(avatar)});
  model::MetaHandler& meta = model::Meta();
  auto look =
      std::make_shared<model::PlayerAppearanceClass>(meta.PlayerDataControl.GetPlayer("P51")->appearance);
  avatar->init(look, meta.GameItemDataControl.GetKit("05"), meta.GameItemDataControl.GetKit("02"), true);
  tour.Snap("UIPlayer", 2);
  avatar->ChangeKit();
  tour.Snap("UIPlayer_away", 2);
  avatar->Deactive();
  Drop(tour, sheet);
}

}  // namespace

// The shared widgets in their states, and the hints that screens show.
void TourWidgets(Tour& tour) {
  tour.LaunchAtHome();
  SnapBars(tour);
  SnapBadges(tour);
  SnapAvatar(tour);

  screens::PopupHandler& popups = *screens::PopupHandler::Instance;
  // The cup's help points at the header's cup counter, under it.
  const engine::Bounds cup = screens::UiHandler::Instance->Header->Cup->node().CanvasBounds();
  popups.InfoTooltip->Show("CupTitle", "CupInfo", {cup.Center().x, cup.min.y});
  tour.Snap("InfoTooltipUI");
  const engine::Vec2 tip = popups.InfoTooltip->Arrow->CanvasBounds().Center();
  if (tip.x < cup.min.x || tip.x > cup.max.x || std::abs(tip.y - cup.min.y) > kGap * 2)
    tour.errors.push_back("InfoTooltipUI: the cup's help does not point at the cup counter");
  popups.InfoTooltip->Hide();
  tour.Run(0.5f);
  // Chosen by the position: near the upper right corner the bubble hangs below its arrow.
  popups.InfoTooltip->Show("XpTitle", "XpInfo", {600, 250});
  tour.Snap("InfoTooltipUI_corner");
  popups.InfoTooltip->Hide();

  // As a challenge button of the home screen shows it, in the middle of the screen.
  popups.UiTooltip->Show("ChallengeNotReachedLevel");
  tour.Snap("UiTooltipUI", 0.9f);
}

}  // namespace drive
