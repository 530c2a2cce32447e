/*
 * Runs one item card from filling to purchase. `Init` works out whether the item is owned or comes
 * only in a bundle, and the title, price and marks are all drawn from that. `Select` dresses the
 * team the card points at, then has the marks redrawn; `Buy` sends a bundle to the shop and a
 * single item to the server after a question. `Type` is the slot the card's list fills, such as
 * `Kit1`, while `GameItem->type` is the item's own kind, such as `Kit`. Inside the club the team
 * is the menu's working copy; elsewhere the owner must set `Team` first.
 */
#include "squad/club/game_item_ui.h"

#include <algorithm>

#include "core/services/sound_effect_handler.h"
#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/home/home_links.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/startup_links.h"
#include "squad/club/club_menu.h"
#include "squad/club/club_parts.h"
#include "squad/shop/shop_handler.h"

namespace screens {
using model::CurrencyType;
using model::GameItemType;

namespace {

std::vector<model::ShopItemClass> ShopEntries() { return core::Use<StoreLinks>().ShopItems(); }

// A bundle is matched to its shop entry by the SKU made from its title; nothing comes back when
// the shop does not list it.
std::optional<model::ShopItemClass> ShopEntryOf(const model::GameItemMetaClass& pack) {
  return core::Use<ShopLinks>().GetShopItem(model::GetSku(pack.title));
}

/// Stands in for a picture that the catalogue lacks.
constexpr const char* kDefaultPicture = "club/Default";

// Any currency other than gems and coins takes the first key.
std::string PriceKey(CurrencyType currency, const char* rial, const char* gem, const char* coin) {
  switch (currency) {
    case CurrencyType::Gem: return gem;
    case CurrencyType::Coin: return coin;
    default: return rial;
  }
}

std::string UiText(const std::string& key) {
  return core::Extention::GetLocalizedStringOrText("UiTable", key);
}

/// As the card writes it: the amount with the picture of its currency.
std::string PriceText(const model::CostShopClass& cost) {
  return core::Extention::GetLocalizedStringWithArguments(
      "UiTable", PriceKey(cost.currency, "DiscountPrice", "Gem", "Coin"), {Grouped(cost.price)});
}

}  // namespace

// Can be called again on the same card: each call replaces the item and works out ownership anew.
// A missing or inactive item hides the card and leaves early, with the other fields as they were.
void GameItemUI::Init(const model::GameItemPtr& _gameItem) {
  GameItem = _gameItem;
  IsInPack = false;
  if (!GameItem || !GameItem->isActive) {
    IsActive = false;
    return SetActive(false);
  }
  Option = &Catalogue();
  if (ClubMenu) Team = &ClubMenu->Team;
  GameItemDataControl = &model::Meta().GameItemDataControl;
  IsInInventory = model::UserProfile().gameItem.GetGameItem(GameItem->type, GameItem->itemId).has_value();
  PurchaseButton->SetActive(false);
  // A price below zero marks an item that is not sold singly. If the user lacks it, some bundle in
  // the shop must hold it, or the card is hidden; an owned item skips this check and is shown.
  if (GameItem->type != GameItemType::Pack && !IsInInventory && GameItem->cost.price < 0) {
    const std::optional<std::string> bundle = model::GameItemDataControl::IsInPack(GameItem, ShopEntries());
    if (!bundle) {
      IsActive = false;
      return SetActive(false);
    }
    IsInPack = true;
  }
  // From here on `IsInInventory` and `IsInPack` must be settled, since the title, price and marks
  // read them.
  SetTitle();
  SetPrice();
  SetPicture();
  SetSelectedIcon(IsWorn());
  IsActive = true;
  SetActive(true);
}

void GameItemUI::SetTitle() {
  const model::CostShopClass& cost = GameItem->cost;
  const auto priced = [&](const std::string& name) {
    Title->SetEntry("UiTable", PriceKey(cost.currency, "TitlePrice", "TitlePriceGem", "TitlePriceCoin"),
                    {name, Grouped(cost.price)});
  };
  const std::string name = core::Extention::GetLocalizedStringOrText(
      GameItem->type == GameItemType::Pack ? "UiTable" : "GameItemTable", GameItem->title);
  if (GameItem->type == GameItemType::Pack) {
    return model::UserProfile().purchase.IsBuyShopSku(GameItem->title) ? Title->SetText(name) : priced(name);
  }
  if (IsInInventory) return Title->SetText(name);
  // An item sold only in a bundle carries the bundle's name in place of its own.
  if (IsInPack) {
    return Title->SetText(UiText(model::GameItemDataControl::IsInPack(GameItem, ShopEntries()).value_or("")));
  }
  // Only a price above zero is written beside the name; a free item shows the name alone.
  cost.price > 0 ? priced(name) : Title->SetText(name);
}

void GameItemUI::SetPrice() {
  const model::CostShopClass& cost = GameItem->cost;
  // What the user has is no longer for sale.
  const bool owned = GameItem->type == GameItemType::Pack
                         ? model::UserProfile().purchase.IsBuyShopSku(GameItem->title)
                         : IsInInventory;
  if (owned) return Price->SetText("");
  // The sign decides the text: 500 shows the amount, -1 points to the bundle, and 0 leaves the
  // line blank.
  if (cost.price > 0) return Price->SetText(PriceText(cost));
  if (cost.price < 0) return Price->SetEntry("UiTable", "PurchasePack");
  Price->SetText("");
}

void GameItemUI::SetPicture() {
  engine::ImagePtr picture = Option->GetGameItemPicture(GameItem.get());
  if (!picture) picture = engine::World::Current().assets().Sprite(kDefaultPicture);
  ItemPicture->SetSprite(std::move(picture));
}

bool GameItemUI::IsWorn() const {
  if (!GameItem || !Team) return false;
  const auto same = [this](const model::GameItemPtr& worn) {
    return worn && worn->itemId == GameItem->itemId;
  };
  switch (Type) {
    case GameItemType::Kit1: return same(Team->homeKit);
    case GameItemType::Kit2: return same(Team->awayKit);
    // An id that is no logo number becomes -1 here, so it is not mistaken for logo 0.
    case GameItemType::Logo: return LogoNumber(GameItem->itemId, -1) == Team->logo;
    case GameItemType::Ball: return same(Team->ball);
    default: return false;
  }
}

void GameItemUI::SetBackground(const ui::BoxStyle& style) { Background->style = style; }

void GameItemUI::SetSelectedIcon(bool _isActive) {
  // A bundle ignores `_isActive` and works out for itself whether it is worn. Its purchase button
  // is hidden on each redraw and comes back only through `Select`.
  if (GameItem && GameItem->type == GameItemType::Pack) {
    LockIcon->color = GoldLockIcon;
    SelectedIcon->SetActive(false);
    PurchaseButton->SetActive(false);
    if (model::UserProfile().purchase.IsBuyShopSku(GameItem->title)) {
      LockIcon->SetActive(false);
      const bool worn = IsSelectedPack();
      SelectedIcon->SetActive(worn);
      return SetBackground(worn ? SelectedBackground : FreeBackground);
    }
    LockIcon->SetActive(true);
    return SetBackground(PackBackground);
  }
  LockIcon->color = IsInPack ? GoldLockIcon : SilverLockIcon;
  // A worn item the user does not own is only being tried on: it gets the selected background, but
  // keeps the lock and offers the purchase button instead of the tick.
  if (_isActive) {
    SetBackground(SelectedBackground);
    SelectedIcon->SetActive(IsInInventory);
    LockIcon->SetActive(!IsInInventory);
    return PurchaseButton->SetActive(!IsInInventory);
  }
  PurchaseButton->SetActive(false);
  SelectedIcon->SetActive(false);
  LockIcon->SetActive(!IsInInventory);
  if (IsInInventory) return SetBackground(FreeBackground);
  SetBackground(IsInPack ? PackBackground : CostBackground);
}

bool GameItemUI::IsSelectedPack() const {
  if (!GameItem || !Team) return false;
  const std::optional<model::ShopItemClass> entry = ShopEntryOf(*GameItem);
  // The empty list is ruled out first, because `all_of` is true for no items and would mark such a
  // bundle as worn.
  if (!entry || entry->earn.gameItem.empty()) return false;
  const auto id = [](const model::GameItemPtr& item) { return item ? item->itemId : std::string(); };
  // Every kit, logo and ball of the bundle must be worn. With kits A and B and logo 7, a team in A
  // and B with logo 3 does not count. A kit may sit in either slot, and other kinds of item are
  // passed over.
  return std::ranges::all_of(entry->earn.gameItem, [&](const model::GameItemUserClass& item) {
    switch (item.type) {
      case GameItemType::Kit: return item.itemId == id(Team->homeKit) || item.itemId == id(Team->awayKit);
      case GameItemType::Logo: return LogoNumber(item.itemId, -1) == Team->logo;
      case GameItemType::Ball: return item.itemId == id(Team->ball);
      default: return true;
    }
  });
}

void GameItemUI::Select() {
  if (!GameItem) return;
  const auto id = [](const model::GameItemPtr& item) { return item ? item->itemId : std::string(); };
  // One kit may not fill both slots. The refusal comes before `Dress`, so the team and the figure
  // stay as they were.
  if (Type == GameItemType::Kit1 && GameItem->itemId == id(Team->awayKit)) {
    return ShowMessage({"ThisKitChosenForAwayKit"});
  }
  if (Type == GameItemType::Kit2 && GameItem->itemId == id(Team->homeKit)) {
    return ShowMessage({"ThisKitChosenForHomeKit"});
  }
  Dress();
  if (ClubMenu) {
    ClubMenu->SelectGameItem(GameItem.get());
  } else {
    engine::Call(Tried, *this);
  }
  // This has to follow the redraw above, which hides a bundle's button and gives an unbought one
  // its plain background again.
  if (GameItem->type == GameItemType::Pack) {
    const bool bought = model::UserProfile().purchase.IsBuyShopSku(GameItem->title);
    PurchaseButton->SetActive(!bought);
    if (!bought) SetBackground(SelectedBackground);
  } else {
    PurchaseButton->SetActive(!IsInInventory);
  }
  // The sound follows the lock as it was just redrawn, so it too must come after the marks.
  core::PlaySound(LockIcon->ActiveSelf() ? core::SoundEffects::SelectLock : core::SoundEffects::Select);
}

void GameItemUI::Dress() {
  if (!ClubMenu) {
    // Outside the club only the logo is chosen, and no figure wears it.
    if (Type == GameItemType::Logo) Team->logo = LogoNumber(GameItem->itemId, Team->logo);
    return;
  }
  ClubCapitanUI& captain = *ClubMenu->ClubCapitan;
  ClubTeamUI& plate = *ClubMenu->ClubTeam;
  switch (Type) {
    case GameItemType::Pack: {
      const std::optional<model::ShopItemClass> entry = ShopEntryOf(*GameItem);
      // Without a shop entry the contents are unknown, and the team keeps all it wears.
      if (!entry) return;
      for (const model::GameItemUserClass& item : entry->earn.gameItem) {
        // The id tells which slot a kit of the bundle goes to: `_H` for home, `_A` for away. A kit
        // with neither mark is skipped, and one the catalogue does not find leaves the slot
        // unchanged.
        if (item.type == GameItemType::Kit && item.itemId.find("_H") != std::string::npos) {
          if (auto kit = GameItemDataControl->GetKit(item.itemId)) Team->homeKit = kit;
        } else if (item.type == GameItemType::Kit && item.itemId.find("_A") != std::string::npos) {
          if (auto kit = GameItemDataControl->GetKit(item.itemId)) Team->awayKit = kit;
        } else if (item.type == GameItemType::Ball) {
          if (auto ball = GameItemDataControl->GetBall(item.itemId)) Team->ball = ball;
        } else if (item.type == GameItemType::Logo) {
          Team->logo = LogoNumber(item.itemId, Team->logo);
        }
      }
      // The showcase is redrawn once, after all the items are in place; of the two kits the figure
      // wears the home one.
      plate.ChangeLogo();
      captain.Wear(Team->homeKit);
      return captain.ShowBall(Team->ball.get());
    }
    case GameItemType::Kit1: Team->homeKit = GameItem; return captain.Wear(GameItem);
    case GameItemType::Kit2: Team->awayKit = GameItem; return captain.Wear(GameItem);
    // An id that gives no number falls back to the current logo, so the choice then changes
    // nothing.
    case GameItemType::Logo: Team->logo = LogoNumber(GameItem->itemId, Team->logo); return plate.ChangeLogo();
    case GameItemType::Ball: Team->ball = GameItem; return captain.ShowBall(GameItem.get());
    default: return;
  }
}

void GameItemUI::Buy() {
  if (!GameItem) return;
  const model::CostShopClass& cost = GameItem->cost;
  // The currency check covers bundles and single items alike, and a refusal ends the purchase
  // before any question or request.
  if (!model::ProfileHandler::Instance->CheckCurrency(cost.currency, cost.price)) return;
  if (GameItem->type == GameItemType::Pack) {
    if (const std::optional<model::ShopItemClass> entry = ShopEntryOf(*GameItem)) {
      // A bundle of the club is bought as itself, never through an offer.
      if (ShopHandler::Instance) ShopHandler::Instance->Purchase(*entry);
    }
    return;
  }
  // An item sold only in a bundle is not bought here: the user is led to the bundles, by the packs
  // tab in the club or by the owner's callback outside it.
  if (IsInPack) return ClubMenu ? ClubMenu->ChangeTab(ClubMenu::kPacksTab) : engine::Call(ShowBundles);
  const std::string name = core::Extention::GetLocalizedStringOrText("GameItemTable", GameItem->title);
  ShowMessage({.description = "AreYouSure",
               .type = core::MsgBoxType::Question,
               .arguments = {engine::Literal(name), PriceText(cost)},
               .callback = Guard([this](bool yes) {
                 if (yes) SendPurchase();
               })});
}

void GameItemUI::SendPurchase() {
  // The request and its answer share this pointer, so the answer is shown for the item that was
  // sent even if the card has been given another meanwhile.
  const model::GameItemPtr item = GameItem;
  model::Backend().Send(
      model::api::kAddGameItems, {model::GameItemAddRequest(item->type, item->itemId)},
      Guard([this, item](const core::HttpResponse<model::GameItemAddResponse>& answer) {
        if (!answer.Succeeded()) return ShowMessage({"ConnectionFailed"});
        model::GameItemProfile& inventory = model::UserProfile().gameItem;
        // The earned items must reach the inventory before `Init`, which looks the item up there;
        // otherwise the card would still show the lock and the price.
        for (const model::ItemResponse& earned : answer.SerializedBody.earn) {
          if (earned.game_item_data)
            inventory.AddRangeToInventory({model::GameItemUserClass(*earned.game_item_data)});
        }
        // The cost applied is the one in the server's answer, not the price on the card.
        model::ProfileHandler::Instance->ApplyItem(answer.SerializedBody.cost, false);
        Init(item);
        // Selecting again puts the bought item on and redraws the marks, now with the tick in
        // place of the lock and the button.
        Select();
      }));
}

}  // namespace screens
