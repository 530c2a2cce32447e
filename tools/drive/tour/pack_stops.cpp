#include <functional>
#include <stdexcept>

#include "core/config/live_options.h"
#include "core/services/unix_time_ctrl.h"
#include "core/upward.h"
#include "model/menu_links.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/home_links.h"
#include "shell/home/home_menu.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/shop/shop_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

screens::PackPopupUI& Opening() { return *screens::UiHandler::Instance->PackPopup; }

/// Buys the pack as the shop's card would, so that the opening shows what the backend rolled for the box's
/// level rather than a list of our own.
void Buy(Tour& tour, model::ShopSku sku) {
  screens::ShopHandler::Instance->Purchase(*screens::ShopHandler::Instance->GetShopItem(sku));
  tour.RunUntil([] { return Opening().IsOpen(); }, "the pack's opening");
}

/// Taps on until the reward last revealed is one that `wanted` picks.
void RevealUntil(Tour& tour, const std::function<bool(const model::ItemResponse&)>& wanted) {
  const screens::PackPopupUI& opening = Opening();
  while (opening.index == 0 || !wanted(opening.Pack[opening.index - 1])) {
    if (opening.index >= opening.Pack.size()) throw std::runtime_error("the pack holds no such reward");
    tour.Tap("PackPopupUI/Tap");
  }
}

bool Is(const model::ItemResponse& item, model::CurrencyType type) { return item.type == type; }

bool IsCardOf(const model::ItemResponse& item, model::PlayerRarity rarity) {
  if (item.type != model::CurrencyType::Card || !item.extra_data) return false;
  const model::ConstPlayerPtr player = model::Meta().PlayerDataControl.GetPlayer(item.extra_data->player_id);
  return player && player->rarity == rarity;
}

}  // namespace

void TourPacks(Tour& tour) {
  tour.LaunchAtHome();
  Buy(tour, model::ShopSku::LegendaryPack);
  tour.Snap("PackPopupUI", 1.5f);
  tour.Tap("PackPopupUI/Tap");
  tour.Snap("PackPopupUIBurst", 0.7f);
  RevealUntil(tour, [](const model::ItemResponse& item) { return Is(item, model::CurrencyType::Gem); });
  tour.Snap("PackPopupUIGem", 2);
  RevealUntil(tour, [](const model::ItemResponse& item) { return IsCardOf(item, model::PlayerRarity::Rki); });
  tour.Snap("PackPopupUICard", 2.5f);
  RevealUntil(tour, [](const model::ItemResponse& item) { return IsCardOf(item, model::PlayerRarity::Pro); });
  tour.Snap("PackPopupUIPro", 2);
  tour.Tap("PackPopupUI/Skip");
  tour.Snap("PackPopupUIResult", 1);
  tour.Tap("PackPopupUI/Tap");
  // A second opening must start as clean as the first.
  Buy(tour, model::ShopSku::CommonPack);
  tour.Snap("PackPopupUIAgain", 1.5f);
  tour.Tap("PackPopupUI/Tap");
  RevealUntil(tour, [](const model::ItemResponse& item) { return Is(item, model::CurrencyType::Card); });
  tour.Snap("PackPopupUIAgainCard", 2.5f);
  tour.Tap("PackPopupUI/Skip");
  tour.Snap("PackPopupUIAgainResult", 1);
  tour.Tap("PackPopupUI/Tap");
}

void TourPackInfo(Tour& tour) {
  tour.LaunchAtHome();
  auto& boxes = core::Use<screens::PackViews>();
  // The offer the shop sells, at the catalogue's price and discount, so that the box and the shop's card
  // show one price.
  const model::ShopItemClass& pack = *screens::ShopHandler::Instance->GetShopItem(model::ShopSku::KingsPack);
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  const model::OfferClass offer =
      model::UserProfile()
          .offer.GetOffer("KingsPack")
          .value_or(model::OfferClass{.Id = 7,
                                      .StartUnix = now - 600,
                                      .EndUnix = now + 5 * 3600 + 754,
                                      .Sku = "KingsPack",
                                      .items = {model::ItemExtradataResponse{.player_id = "P51"}}});
  for (int design = 1; design <= 4; ++design) {
    core::LiveOptions::Instance->UIData.offerDesign = design;
    boxes.ShowOffer(pack, offer, {});
    // The first design's opening lays the former price on the price button before it goes back.
    if (design == 1) tour.Snap("PackInfoPopupUIOfferJump", 1.3f);
    tour.Snap(design == 1 ? "PackInfoPopupUI" : "PackInfoPopupUIOffer" + std::to_string(design),
              design == 1 ? 1.7f : 3);
    tour.Tap("PackInfoPopupUI/OfferBoxV" + std::to_string(design) + "/Close");
    tour.Snap("PackInfoPopupUIClosed" + std::to_string(design), 0.5f);
  }
  // A full basket opened as a player opens it: the box shows the pack that the home's basket pictures, the
  // cycle's next one.
  screens::BallBasketUI& basket = *screens::UiHandler::Instance->HomeMenu->BallBasket;
  const int balls = model::UserProfile().basket.ball;
  if (basket.basketData) model::UserProfile().basket.ball = basket.basketData->capacity;
  basket.Init();
  tour.Run(0.2f);
  tour.Tap("BallBasketUI");
  tour.Snap("PackInfoPopupUIBasket", 1.5f);
  tour.Tap("PackInfoPopupUI/NormalBoxV2/RkiCard");
  tour.Snap("InfoTooltipUI_pack", 0.5f);
  tour.TapAt({0, 330});
  tour.Run(0.5f);
  tour.Tap("PackInfoPopupUI/NormalBoxV2/Close");
  model::UserProfile().basket.ball = balls;
  basket.Init();
  if (const model::ShopItemClass* bundle =
          screens::ShopHandler::Instance->GetShopItem(model::ShopSku::IRIBundle)) {
    boxes.ShowShopItem(*bundle, std::nullopt, {});
    tour.Snap("PackInfoPopupUIBundle", 2);
    tour.Tap("PackInfoPopupUI/BundleBox/Close");
  }
  if (const model::ShopItemClass* legendary =
          screens::ShopHandler::Instance->GetShopItem(model::ShopSku::LegendaryPack)) {
    boxes.ShowShopItem(*legendary, std::nullopt, {});
    tour.Snap("PackInfoPopupUIShop", 1.5f);
    tour.Tap("PackInfoPopupUI/NormalBoxV2/Close");
  }
}

}  // namespace drive
