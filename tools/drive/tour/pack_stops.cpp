#include "core/upward.h"
#include "model/menu_links.h"
#include "model/profile/profile_handler.h"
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
  model::ItemResponse kit(model::CurrencyType::GameItem, 1, 1);
  kit.name = "LegendaryPack";
  kit.game_item_data = model::GameItemProfileResponse{.type = model::GameItemType::Kit, .item_id = "02"};
  core::Use<model::PackOpener>().ShowMultiPackPopup(
      {Card("P51", "tour-1"), Card("P15", "tour-2"), Card("P01", "tour-3"),
       Amount(model::CurrencyType::Coin, 750, coins + 750), Amount(model::CurrencyType::Gem, 12, 40), kit},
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
}

}  // namespace drive
