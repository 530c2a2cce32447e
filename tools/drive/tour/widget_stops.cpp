#include <algorithm>
#include <cmath>

#include "model/player/player_class.h"
#include "model/profile/profile_handler.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/header_ui.h"
#include "shell/home/home_menu.h"
#include "shell/home/left_sidebar_ui.h"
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

void Close(Node& sheet) {
  screens::UiHandler::Instance->HidePopup(sheet, screens::AnimationMode::Simple,
                                          [&sheet] { sheet.Destroy(); });
}

Element Labelled(const std::string& icon, const Element& bar) {
  return Row(kGap, screens::Icon(icon, 56), bar.Fill()).FillWidth();
}

void SnapBars(Tour& tour) {
  ProgressBarUI* xp = nullptr;
  ProgressBarUI* basket = nullptr;
  ProgressBarUI* power = nullptr;
  ProgressBarUI* cards = nullptr;
  const ProgressBarUI::Look two_bars{.upgrade_bar = true};
  Node& sheet =
      Sheet("ProgressBarUI", 640,
            {Labelled("currency/Xp", Widget<ProgressBarUI>().Bind(xp)),
             Labelled("menu/Basket",
                      Widget<ProgressBarUI>(ProgressBarUI::Look{.fill = kGoldBar, .icon = "currency/Ball"})
                          .Bind(basket)),
             Labelled("menu/Upgrade", Widget<ProgressBarUI>(two_bars).Bind(power)),
             Labelled("menu/Lineup", Widget<ProgressBarUI>(two_bars).Bind(cards))});
  xp->SetAmount(0, 500, 340, true);
  // The marker rides on the fill's end, clear of the counter.
  basket->SetAmount(0, 30, 24, true);
  // A power with the gain of the next level, as the player views show it.
  power->SetAmount(1, 99, 62, 71, ActiveBar::Both, true);
  // More cards than the next level needs: the card count shows the bar full, in the upgrade colour.
  cards->SetAmount(0, 20, 24, 24, ActiveBar::Upgrade, true);
  tour.Snap("ProgressBarUI");
  Close(sheet);
}

// The badges sit on the buttons that they call to: at home, on the lineup (a player can level up), the share
// button (a gift to take) and an event with a prize to collect.
void SnapBadges(Tour& tour) {
  tour.Run(0.5f);
  screens::HomeMenu& home = *screens::UiHandler::Instance->HomeMenu;
  const auto shown = [](const engine::Node* badge) { return badge && badge->ActiveInHierarchy(); };
  const bool event_prize = std::ranges::any_of(
      home.Challenge, [&shown](engine::Node* button) { return shown(button->FindDescendant("AlarmUI")); });
  if (!shown(home.MyTeamAlarm) || !shown(&home.LeftSidebar->Alarm->node()) || !event_prize)
    tour.errors.push_back("AlarmUI: a badge of the home screen is not shown");
  tour.Snap("AlarmUI");
}

// As the club shows its captain: the user's own captain in the team's kits, named, with the kit he wears.
void SnapAvatar(Tour& tour) {
  screens::UIPlayer* avatar = nullptr;
  ui::Text* name = nullptr;
  ui::Text* kit = nullptr;
  const model::TeamClass& team = model::UserProfile().team;
  model::PlayerPtr captain = team.GetPlayer(team.capitan);
  if (!captain && !team.playerCollection.empty()) captain = team.playerCollection.front();
  if (!captain) {
    tour.errors.push_back("UIPlayer: the user's team has no player");
    return;
  }
  Node& sheet = Sheet("UIPlayerSheet", 420,
                      {Label(kHeading).Named("PlayerName").Bind(name).FillWidth(),
                       Group("Stand", screens::Rays(400, kTurquoise).Opacity(0.3f).CenterAt(kBottom, 0, 240),
                             Widget<screens::UIPlayer>().Size(360, 480).Anchor(kBottom).Bind(avatar))
                           .Size(360, 480),
                       screens::Pill("icon/t-shirt-fill").Named("Kit").Bind(kit)});
  name->SetEntry("PlayerTable", captain->id);
  kit->SetEntry("UiTable", "Kit1");
  avatar->init(captain, team.homeKit, team.awayKit, true);
  tour.Snap("UIPlayer", 2);
  avatar->ChangeKit();
  kit->SetEntry("UiTable", "Kit2");
  tour.Snap("UIPlayer_away", 2);
  avatar->Deactive();
  Close(sheet);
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
