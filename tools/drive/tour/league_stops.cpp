#include <chrono>

#include "events/league/league_result_popup_ui.h"
#include "events/league/league_table.h"
#include "events/league/league_views.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {
using namespace std::chrono_literals;

void TourLeague(Tour& tour) {
  tour.LaunchAtHome();
  tour.Tap("HomeMenu/League");
  tour.Await("LeagueMenu");
  tour.Snap("LeagueMenu", 3);
  tour.Tap("LeagueMenu/Weekly");
  tour.Snap("LeagueMenu-Weekly", 2);
  tour.Tap("LeagueMenu/Cup");
  tour.Snap("LeagueMenu-Cup", 2);
  screens::UiHandler::Instance->LeagueMenu->ShowLeagueInfoPopup(0);
  tour.Snap("LeagueInfoPopupUI");
  tour.Tap("LeagueInfoPopupUI/OverviewTab");
  tour.Snap("LeagueInfoPopupUI-Tiers");
  tour.Tap("LeagueInfoPopupUI/RulesTab");
  tour.Snap("LeagueInfoPopupUI-Rules");
  screens::PopupHandler::Instance->LeagueInfoPopup->Close();
  screens::UiHandler::Instance->LeagueMenu->Close();

  screens::PopupHandler::Instance->LeaguePopup->ShowPopup(1, {}, core::AnimationMode::ScaleMoveUp, true, 0);
  tour.Snap("LeaguePopupUI", 2);
  screens::PopupHandler::Instance->LeaguePopup->Close();
  screens::PopupHandler::Instance->JoinLeaguePopup->ShowPopup({});
  tour.Snap("JoinLeaguePopupUI");
  screens::PopupHandler::Instance->JoinLeaguePopup->Click();

  // A day on, the daily season is over, which the league menu learns as it asks for its group.
  tour.SkipTime(26h);
  tour.Tap("HomeMenu/League");
  tour.Await("LeagueResultPopupUI");
  tour.Snap("LeagueResultPopupUI", 2);
  tour.Tap("LeagueResultPopupUI/Button");
  for (int opened = 0; opened < 4 && !tour.Shows("LeaguePopupUI"); ++opened) {
    if (tour.Shows("PackPopupUI/Skip")) tour.Tap("PackPopupUI/Skip");
    if (tour.Shows("PackPopupUI/Tap")) tour.Tap("PackPopupUI/Tap");
    tour.Run(1);
  }
  tour.Await("LeaguePopupUI");
  screens::PopupHandler::Instance->LeaguePopup->Close();

  // The season just finished, as the menu shows it in place and the popup lists it.
  screens::UiHandler::Instance->LeagueMenu->Close();
  tour.Tap("HomeMenu/League");
  tour.Await("LeagueMenu/LastResult");
  tour.Tap("LeagueMenu/LastResult");
  tour.Snap("LeagueMenu-LastResult", 2);
  tour.Tap("LeagueMenu/Daily");
  tour.Tap("LeagueMenu/LeagueInfoUI/LeagueLevel");
  tour.Await("LeagueInfoPopupUI");
  screens::PopupHandler::Instance->LeagueInfoPopup->Close();
  screens::UiHandler::Instance->LeagueMenu->Close();
  screens::PopupHandler::Instance->LeaguePopup->ShowPopup(0, {}, core::AnimationMode::ScaleMoveUp, true, 0);
  tour.Await("LeaguePopupUI/LastResult");
  tour.Tap("LeaguePopupUI/LastResult");
  tour.Await("LastLeaguePopupUI");
  tour.Snap("LastLeaguePopupUI", 2);
}

}  // namespace drive
