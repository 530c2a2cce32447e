#include "core/services/ads_handler.h"
#include "platform/billing.h"
#include "platform/device.h"
#include "platform/stand_ins/stand_ins.h"
#include "tools/drive/tour/tour.h"

namespace drive {

// The dialogs that stand where an ad and the store's payment screen would be.
void TourStandIns(Tour& tour) {
  tour.fakes.device.ads = std::make_shared<platform::StandInAds>();
  tour.LaunchAtHome();

  core::AdsHandler::ins->show(core::AdsType::DoubleCoin, [](bool) {});
  tour.Snap("StandInPrompt");
  tour.Tap("StandInPrompt/Cancel");

  platform::Billing& store = *platform::CurrentDevice().billing;
  store.Init(tour.settings.Store.PublicKey);
  store.Purchase("gem1", "");
  tour.Snap("StandInPrompt_purchase");
  tour.Tap("StandInPrompt/Cancel");
}

}  // namespace drive
