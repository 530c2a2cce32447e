#include "core/config/live_options.h"
#include "core/services/unix_time_ctrl.h"
#include "core/upward.h"
#include "model/menu_links.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_links.h"
#include "squad/shop/shop_handler.h"
#include "tools/drive/tour/tour.h"

namespace drive {
namespace {

model::ItemResponse Card(const char* player, const char* pk) {
  model::ItemResponse card(model::CurrencyType::Card, 1, 1,
                           model::ItemExtradataResponse{.player_id = player, .pk = pk, .is_new = true});
  card.name = "LegendaryPack";
  return card;
}

model::ItemResponse Amount(model::CurrencyType type, int amount, int total) {
  model::ItemResponse item(type, amount, total);
  item.name = "LegendaryPack";
  return item;
}

}  // namespace

void TourPacks(Tour& tour) {
  tour.LaunchAtHome();
  const int coins = model::UserProfile().coin;
  const int gems = model::UserProfile().gem;
  model::ItemResponse kit(model::CurrencyType::GameItem, 1, 1);
  kit.name = "LegendaryPack";
  kit.game_item_data = model::GameItemProfileResponse{.type = model::GameItemType::Kit, .item_id = "02"};
  core::Use<model::PackOpener>().ShowMultiPackPopup(
      {Card("P51", "tour-1"), Card("P15", "tour-2"), Card("P01", "tour-3"),
       Amount(model::CurrencyType::Coin, 750, coins + 750), Amount(model::CurrencyType::Gem, 12, gems + 12),
       kit},
      [] {});
  tour.Snap("PackPopupUI", 1.5f);
  tour.Tap("PackPopupUI/Tap");
  tour.Snap("PackPopupUIBurst", 0.7f);
  tour.Snap("PackPopupUICard", 2.5f);
  tour.Tap("PackPopupUI/Tap");
  tour.Snap("PackPopupUIPro", 2);
  for (int i = 0; i < 3; ++i) tour.Tap("PackPopupUI/Tap");
  tour.Snap("PackPopupUIGem", 2);
  tour.Tap("PackPopupUI/Skip");
  tour.Snap("PackPopupUIResult", 1);
  tour.Tap("PackPopupUI/Tap");
  // A second opening must start as clean as the first.
  core::Use<model::PackOpener>().ShowMultiPackPopup(
      {Card("P15", "tour-4"), Amount(model::CurrencyType::Coin, 120, coins + 870)}, [] {});
  tour.Snap("PackPopupUIAgain", 1.5f);
  tour.Tap("PackPopupUI/Tap");
  tour.Snap("PackPopupUIAgainCard", 2.5f);
  tour.Tap("PackPopupUI/Tap");
  tour.Tap("PackPopupUI/Tap");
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
  boxes.ShowPack("CommonPack", true, {});
  tour.Snap("PackInfoPopupUIBasket", 1.5f);
  tour.Tap("PackInfoPopupUI/NormalBoxV2/RkiCard");
  tour.Snap("InfoTooltipUI_pack", 0.5f);
  tour.TapAt({0, 330});
  tour.Run(0.5f);
  tour.Tap("PackInfoPopupUI/NormalBoxV2/Close");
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
