/*
 * Fills the shop's cards from their entries and runs the strip of sections they sit in. The menu
 * orders the strip once, then on each opening initialises its cards, which may hide themselves,
 * and after that checks whether the booster section still has anything to show. A tap on a card
 * takes one of several buying paths, chosen by words found in the name of its `Sku`, and ends in
 * the shop handler's purchase. Cards and handler share the entry's `active` flag: once it is
 * false, the card goes. Scrolling and the opening animation belong to the same tween owner, so a
 * scroll asked for during the opening has to wait.
 */
#include "squad/shop/shop_menu.h"

#include <algorithm>

#include "core/config/live_options.h"
#include "core/services/sound_effect_handler.h"
#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/home/home_links.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/startup_links.h"
#include "shell/widgets/content_controller_ui.h"
#include "shell/widgets/tabs.h"
#include "squad/shop/shop_handler.h"

namespace screens {
using core::Use;
using model::CurrencyType;

namespace {

// Compared with `<=`, so a player with three wins does not see the starter pack yet and one with
// four does.
constexpr int kLeastWinsForStarter = 3;
constexpr int kDaySeconds = 86400;
constexpr int kDefaultBoosterDays = 5;
constexpr float kCardGrow = 0.25f;
constexpr float kCardStagger = 0.03f;
constexpr float kSlide = 0.5f;
constexpr int kTickEvery = 5;

model::ProfileClass& Profile() { return model::UserProfile(); }

// Case-sensitive. A card's family is read from its enum name this way: `StarterPack` holds "Pack",
// `Booster2x` holds "Booster".
bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string PriceText(const model::CostShopClass& cost) {
  return core::Extention::GetLocalizedStringWithArguments("UiTable", engine::EnumName(cost.currency),
                                                          {Grouped(cost.price)});
}

void Question(const std::string& description, std::vector<std::string> arguments, std::string yes,
              std::string no, std::function<void(bool)> answer) {
  ShowMessage({.description = description,
               .yes = std::move(yes),
               .no = std::move(no),
               .type = core::MsgBoxType::Question,
               .arguments = std::move(arguments),
               .callback = std::move(answer)});
}

}  // namespace

void ShopItemUI::Init() {
  // Shown first, because an earlier run may have hidden the card; the checks below hide it again
  // where needed.
  SetActive(true);
  if (Sku == model::ShopSku::StarterPack && Profile().userMetaData.gameWinCount <= kLeastWinsForStarter)
    return Deactive();
  ShopItem = ShopHandler::Instance ? ShopHandler::Instance->GetShopItem(Sku) : nullptr;
  if (!ShopItem || !ShopItem->active) return Deactive();
  const std::string name(engine::EnumName(Sku));
  ItemPicture->SetSprite(Catalogue().GetShopItemPicture(Sku));
  core::Extention::SetLocalizedStringOrText(Title, "UiTable", name);
  const model::ShopItemType kind = ShopItem->earn.Type();
  EarnRow->SetActive(kind == model::ShopItemType::Coin || kind == model::ShopItemType::Gem);
  // For kinds other than coin this writes the gem amount, which does no harm where the row was
  // just hidden.
  Earn->SetText(Grouped(kind == model::ShopItemType::Coin ? ShopItem->earn.coin : ShopItem->earn.gem));
  const model::CostShopClass& cost = ShopItem->cost;
  Price->SetText(PriceText(cost));
  const bool tagged = cost.discount > 0 || !ShopItem->tag.empty();
  Tag->SetActive(tagged);
  Highlight->SetActive(tagged);
  // A discount wins over the entry's own tag text when both are set.
  if (cost.discount > 0) {
    TagText->SetText(core::Extention::GetLocalizedStringWithArguments("UiTable", "Discount",
                                                                      {std::to_string(cost.discount)}));
  } else if (tagged) {
    core::Extention::SetLocalizedStringOrText(TagText, "UiTable", ShopItem->tag);
  }
  if (Contains(name, "Booster")) {
    const std::vector<model::BoosterKey>& keys = ShopItem->earn.booster;
    const auto data =
        keys.empty() ? std::nullopt : model::Meta().GetBoosterData(engine::EnumName(keys.front()));
    // Only the first booster key decides the days, and part days are dropped: a duration of 200000
    // seconds gives 2. Without keys or data the default of 5 stands.
    const int days = data ? static_cast<int>(data->duration / kDaySeconds) : kDefaultBoosterDays;
    // The days replace a discount or tag text written above, while the highlight keeps to
    // `tagged`.
    Tag->SetActive(true);
    TagText->SetText(std::to_string(days) + "\nروز");
  }
  // `Init` can run again on the same card, and an offer left from the last run would keep `Update`
  // ticking.
  offer.reset();
  Timer->SetActive(false);
  if (Contains(name, "Pack") && cost.currency == CurrencyType::Rial) {
    offer = Profile().offer.GetOffer(name);
    // Hides the card alone. `Deactive` would also clear the entry's `active` flag, which the next
    // `Init` checks before it looks for an offer.
    if (!offer) return SetActive(false);
    Timer->SetActive(true);
    // Fills the countdown at once instead of on the next fifth frame, and hides the card if the
    // offer has already ended.
    Tick();
  }
}

// Retires the entry along with the card, so that `Refresh` keeps it hidden too. `ShopItem` is null
// when no entry was found.
void ShopItemUI::Deactive() {
  if (ShopItem && ShopItem->active) ShopItem->active = false;
  SetActive(false);
}

void ShopItemUI::Update() {
  if (offer && world().FrameCount() % kTickEvery == 0) Tick();
}

void ShopItemUI::Tick() {
  if (!offer) return;
  const std::int64_t left = std::int64_t{offer->EndUnix} - core::UnixTimeCtrl::ins->Now_unix;
  if (left <= 0) return SetActive(false);
  if (TimerText) TimerText->SetText(core::Extention::ToTime(left));
}

void ShopItemUI::Shop() {
  if (!ShopItem) return;
  const std::string name(engine::EnumName(Sku));
  if (Contains(name, "Pack") || Contains(name, "Bundle")) {
    // Counts the opening of the box, whatever the player then answers.
    if (offer && Contains(name, "Pack")) ++UiHandler::Instance->OfferMetaData.click;
    // The player may change the offer in the box: what it shows last is what is bought.
    Use<PackViews>().ShowShopItem(*ShopItem, offer,
                                  Guard([this](bool yes, const std::optional<model::OfferClass>& shown) {
                                    if (yes) Buy(shown);
                                  }));
  } else if (Contains(name, "Booster")) {
    if (Profile().booster.IsBoosterActive(ShopItem->earn.booster)) {
      ShowMessage({.description = "BoosterActived"});
    } else {
      Question("AreypuOk", {core::Extention::GetLocalizedStringOrText("UiTable", name)}, "Yes", "No",
               Guard([this](bool yes) {
                 if (yes) ShopHandler::Instance->Purchase(*ShopItem, offer);
               }));
    }
  } else {
    const model::CostShopClass& cost = ShopItem->cost;
    // Rial prices pass this check too. A refusal ends the tap here, before the question and before
    // the sound at the end.
    if (!model::ProfileHandler::Instance->CheckCurrency(cost.currency, cost.price)) return;
    if (cost.currency == CurrencyType::Rial) {
      ShopHandler::Instance->Purchase(*ShopItem);
    } else {
      Question("ChangeGemToCoin", {std::to_string(cost.price), std::to_string(ShopItem->earn.coin)}, "Change",
               "Cancel", Guard([this](bool yes) {
                 if (yes) Buy(std::nullopt);
               }));
    }
  }
  if (Contains(name, "Gem")) core::PlaySound(core::SoundEffects::Purchace);
}

// `sold_through` is the offer the box showed last, which may differ from the card's own `offer`.
// The purchase may turn the entry inactive, and the card then goes with it.
void ShopItemUI::Buy(const std::optional<model::OfferClass>& sold_through) {
  ShopHandler::Instance->Purchase(*ShopItem, sold_through);
  if (!ShopItem->active) Deactive();
}

void ShopMenu::Init(bool withAnimation) {
  if (TabGroup) TabGroup->Action = [this](int tab) { Scroll(tab, false); };
  if (!isSetOrder) SetOrder();
  Scroll(0, true);
  // Made after `Scroll`, since `MoveTo` kills every tween owned by this menu and would take this
  // sequence with it.
  sequence = engine::tween::Sequence(*this);
  opening_ = withAnimation;
  UiHandler::Instance->ShowMenu(
      node(), AnimationMode::Simple, Guard([this, withAnimation] {
        for (std::size_t i = 0; i < ShopItemCollection.size(); ++i) {
          ShopItemCollection[i]->Init();
          if (withAnimation) {
            sequence.Join(AnimationUI::ScaleUp(ShopItemCollection[i]->node(), kCardGrow, i * kCardStagger));
          }
        }
        CheckActiveBooster();
        sequence.OnComplete(Guard([this] {
          opening_ = false;
          // The wish is taken out before it is carried out, so it runs once and does not linger
          // until the next opening.
          if (const auto wish = std::exchange(waiting_, std::nullopt)) MoveTo(wish->first, wish->second);
        }));
      }));
  if (!withAnimation) CheckActiveBooster();
}

void ShopMenu::Deactive() {
  if (!ActiveSelf()) return;
  UiHandler::Instance->HideMenu(node());
  // Goes past the wait in `Scroll`, so the strip is back at the offers even when the menu closes
  // during its opening.
  MoveTo(0, true);
}

// Packs have a section but no number here, so `Scroll` cannot be asked for them.
engine::Node* ShopMenu::Section(int section) const {
  switch (section) {
    case 1: return BundlePosition;
    case 2: return GemPosition;
    case 3: return CoinPosition;
    case 4: return BoosterPosition;
    default: return OfferPosition;
  }
}

void ShopMenu::Scroll(int _section, bool jump) {
  // Both conditions matter: `opening_` is cleared only on completion, so a sequence that was
  // killed could otherwise hold back every later scroll. A newer request replaces the one waiting.
  if (opening_ && sequence.IsActive()) {
    waiting_ = {_section, jump};
    return;
  }
  MoveTo(_section, jump);
}

void ShopMenu::MoveTo(int section, bool jump) {
  engine::Node* anchor = Section(section);
  if (!anchor || !View) return;
  // The tab of the section shown is marked, however the shop was brought there.
  if (TabGroup) TabGroup->Select(Section(section) == OfferPosition ? 0 : section);
  // Resizes the end rooms, which changes the range and the positions, so it must come before
  // anything below is measured.
  FitStripEnd(*this);
  ui::Rebuild(View->node());
  // The strip runs from the right: the section's cards come to the view's right edge, inside its soft edge,
  // so that the section's title and first card read in full. The gap between two sections fills the soft
  // edge, and no card of the section before is cut there.
  const engine::Node* cards = anchor->FindChild("Cards");
  const float start = (cards ? *cards : *anchor).CanvasBounds().max.x;
  const float away = View->node().CanvasBounds().max.x - View->SoftEdge() - start;
  // With the view's right edge at 1900, a soft edge of 40 and cards ending at 1500, `away` is 360.
  // From offset 200 the target is 560, or 500 if the range ends there. Both are measured at the
  // same moment, so this also holds in the middle of a slide.
  const float target = std::clamp(View->Offset() + away, 0.0f, View->Range());
  // An earlier slide would go on writing its own offsets over this one.
  engine::tween::KillAll(*this);
  if (jump) return View->SetOffset(target);
  engine::tween::Value(*this, View->Offset(), target, kSlide, [this](float x) {
    View->SetOffset(x);
  }).SetEase(engine::Ease::OutCubic);
}

// Only hides cards, or leaves them shown; bringing one back takes its `Init`.
void ShopMenu::Refresh() {
  for (ShopItemUI* card : ShopItemCollection)
    if (card->ActiveSelf()) card->SetActive(card->ShopItem && card->ShopItem->active);
}

void ShopMenu::RefreshPackItem() {
  for (ShopItemUI* card : ShopItemCollection) {
    const model::ShopSku sku = card->Sku;
    const bool offered = sku == model::ShopSku::KingsPack || sku == model::ShopSku::StarterPack ||
                         sku == model::ShopSku::BestPack || sku == model::ShopSku::ForYouPack;
    // `ActiveSelf` here is the menu's, not the card's, so a hidden offer card can return when its
    // offer appears.
    if (offered && ActiveSelf()) card->Init();
  }
}

void ShopMenu::Close() {
  core::PlaySound(core::SoundEffects::CloseMenu);
  UiHandler::Instance->ChangeMenu(MenuNameEnum::Home);
  if (core::LiveOptions::Instance->UIData.socialMediaAfterCloseMenu) {
    Use<EventLinks>().AutoShowSocialMedia();
  }
}

// Meaningful only after the cards' `Init`, which decides which of them are shown. It hides an
// empty section but never shows one again.
bool ShopMenu::CheckActiveBooster() {
  const engine::Node* cards = BoosterPosition->FindChild("Cards");
  const bool any = cards && std::ranges::any_of(cards->Children(),
                                                [](const engine::Node* card) { return card->ActiveSelf(); });
  if (BoosterPosition->ActiveSelf() && !any) BoosterPosition->SetActive(false);
  if (!any && TabGroup) TabGroup->DeativeItem("Booster");
  return any;
}

void ShopMenu::SetOrder() {
  isSetOrder = true;
  const core::UIDataClass& flags = core::LiveOptions::Instance->UIData;
  // Without any ordering the collection stays as the layout bound it.
  if (!flags.HasOrdering()) return;
  const std::vector<std::pair<std::string, engine::Node*>> sections = {
      {"Offer", OfferPosition}, {"Pack", PackPosition}, {"Bundle", BundlePosition},
      {"Gem", GemPosition},     {"Coin", CoinPosition}, {"Booster", BoosterPosition}};
  if (flags.shopItemOrder) {
    int place = 0;
    for (const std::string& name : *flags.shopItemOrder) {
      const auto found = std::ranges::find(sections, name, &std::pair<std::string, engine::Node*>::first);
      // A name that matches no section still uses up its place. For the order Gem, Offer these go
      // to 0 and 1, and putting `StripStart` back at 0 then moves them to 1 and 2.
      if (found != sections.end()) found->second->SetSiblingIndex(place);
      ++place;
    }
    // The rooms keep to the strip's two ends.
    StripStart->SetSiblingIndex(0);
    StripEnd->SetSiblingIndex(static_cast<int>(ShopPanel->Children().size()) - 1);
  }
  const std::vector<std::pair<const core::UIDataClass::Order*, engine::Node*>> lists = {
      {&flags.OfferOrder, OfferPosition},   {&flags.PackOrder, PackPosition},
      {&flags.BundleOrder, BundlePosition}, {&flags.GemOrder, GemPosition},
      {&flags.CoinOrder, CoinPosition},     {&flags.BoosterOrder, BoosterPosition}};
  for (const auto& [order, anchor] : lists) {
    if (!*order) continue;
    engine::Node& cards = *anchor->FindChild("Cards");
    int place = 0;
    for (const std::string& name : **order) {
      if (engine::Node* card = cards.FindChild(name)) card->SetSiblingIndex(place);
      ++place;
    }
  }
  // Gathered again in strip order, because the opening animation staggers cards by their index
  // here. Inactive cards are left out, which is why `Init` calls this before it initialises any
  // card.
  ShopItemCollection.clear();
  for (engine::Node* anchor : ShopPanel->Children()) {
    engine::Node* cards = anchor->FindChild("Cards");
    if (!cards) continue;
    for (engine::Node* card : cards->Children())
      if (card->ActiveSelf())
        if (auto* item = card->Get<ShopItemUI>()) ShopItemCollection.push_back(item);
  }
  if (flags.shopItemOrder && TabGroup) TabGroup->ReOrder(*flags.shopItemOrder);
}

void ShopMenu::Update() {
  // Read from the profile on each update, so a changed balance shows without the buying code
  // having to tell the menu.
  Coins->SetText(Grouped(Profile().coin));
  Gems->SetText(Grouped(Profile().gem));
}

}  // namespace screens
