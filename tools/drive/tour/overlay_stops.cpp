#include "model/meta_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/popups/dialog_box.h"
#include "shell/popups/loading_ui.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/tooltips.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// What no tap leads to, or what is gone before it can be seen when the backend answers at once.
void TourOverlays(Tour& tour) {
  tour.LaunchAtHome();
  screens::PopupHandler& popups = *screens::PopupHandler::Instance;

  screens::ShowMessage({.description = "NotEnoughCoin",
                        .yes = "GoToShop",
                        .no = "NotNow",
                        .type = core::MsgBoxType::Question});
  tour.Snap("MsgBox");
  tour.Tap("MsgBox/No");

  popups.DialogBox->Init(*model::MetaHandler::Instance->PlayerDataControl.GetPlayer("P51"),
                         "آماده‌ام مربی! این بازی را می‌بریم.");
  tour.Snap("DialogBox");
  tour.Tap("DialogBox/Ok");

  popups.Loading->StartLoading();
  tour.Snap("LoadingUI");
  popups.Loading->EndLoading();

  core::Use<core::MatchLoadingOverlay>().StartGameLoading();
  tour.Snap("LoadingUI_match");
}

}  // namespace drive
