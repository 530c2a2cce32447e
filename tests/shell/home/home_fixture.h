/// A journey that starts on the home hub, with stand-ins for the pack boxes and the shop, which belong to
/// other screens.
#pragma once

#include <map>

#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/home_links.h"
#include "shell/home/home_menu.h"
#include "tests/support/journey.h"

namespace test {

/// Answers every pack box as told, and remembers what it was asked.
struct FakePackViews : screens::PackViews {
  struct Asked {
    std::string name;
    bool can_open = false;
  };
  bool answer = true;
  std::vector<Asked> packs;
  std::vector<int> offers;
  std::vector<model::ShopSku> opened;

  void ShowOffer(const model::ShopItemClass&, const model::OfferClass& offer, OfferAnswer yes) override {
    offers.push_back(offer.Id);
    engine::Call(yes, answer, offer);
  }
  void ShowPack(const std::string& name, bool can_open, std::function<void(bool)> yes) override {
    packs.push_back({name, can_open});
    engine::Call(yes, answer && can_open);
  }
  void ShowPackPopup(model::ShopSku sku, const model::ItemList&, engine::Action done) override {
    opened.push_back(sku);
    engine::Call(done);
  }
};

/// Sells the packs named in `prices`.
struct FakeShop : screens::ShopLinks {
  std::map<model::ShopSku, int> prices;
  std::vector<int> bought;

  std::optional<model::ShopItemClass> GetShopItem(model::ShopSku sku) const override {
    const auto price = prices.find(sku);
    if (price == prices.end()) return std::nullopt;
    return model::ShopItemClass(sku, {.price = price->second, .currency = model::CurrencyType::Coin}, {});
  }
  void Purchase(const model::ShopItemClass&, const model::OfferClass& offer) override {
    bought.push_back(offer.Id);
  }
};

struct HomeJourney : Journey {
  using Journey::Journey;

  void OpenHome(const server::AccountState& state = server::AccountState::Veteran()) {
    // Unless a test says otherwise, the user is past the onboarding guide and in the leagues, so that neither
    // the coach nor the league's welcome is in the way.
    server::AccountState past = state;
    if (!past.won) {
      past.won = past.played = kPastTheGuide;
      past.league_points = past.league_points.value_or(0);
    }
    game.LaunchAtHome(past);
    game.Await("HomeMenu");
    game.world().Provide<screens::PackViews>(packs);
    game.world().Provide<screens::ShopLinks>(shop);
  }
  static constexpr int kPastTheGuide = 5;
  void Reopen() { menus().ChangeMenu(screens::MenuNameEnum::Home); }

  static screens::UiHandler& menus() { return *screens::UiHandler::Instance; }
  static screens::PopupHandler& popups() { return *screens::PopupHandler::Instance; }
  static screens::HomeMenu& home() { return *menus().HomeMenu; }
  static model::ProfileClass& profile() { return model::UserProfile(); }
  int RequestsTo(std::string_view path) {
    return static_cast<int>(std::ranges::count(game.backend().Requests(), path, &server::SeenRequest::path));
  }

  FakePackViews packs;
  FakeShop shop;
};

}  // namespace test
