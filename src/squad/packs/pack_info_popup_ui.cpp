/*
 * Runs the detail boxes that ask the user about a pack, an offer or a bundle and report yes or no
 * to a callback. The popup hides its boxes, picks one by offer, design number or name and hands it
 * the entry and the callback; the box fills itself, opens its parent as a popup and answers
 * through Click or Close. A pack box takes its contents from the remote config's cache or else
 * from the entry's own reward. While an offer is open, the box can swap its player after an ad, so
 * the offer is read back from the box when the answer is given. The offer's viewing record is
 * shared through UiHandler and saved to the preferences.
 */
#include "squad/packs/pack_info_popup_ui.h"

#include <charconv>
#include <exception>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/ads_handler.h"
#include "core/services/game_analytics_handler.h"
#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "platform/device.h"
#include "shell/avatar/ui_player.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "shell/popups/tooltips.h"
#include "squad/packs/pack_contents.h"
#include "squad/packs/pack_popup_ui.h"
#include "squad/shop/shop_menu.h"

namespace screens {
namespace tween = engine::tween;
namespace Extention = core::Extention;

namespace {

// Preference key for the time up to which the button for changing the offer's player stays hidden.
constexpr const char* kChangeOfferUnix = "ChangeOfferUnix";
constexpr float kDialogGrow = 0.25f;
/// What a changed offer's player waits for after the former offer has ended.
constexpr int kChangeOfferGrace = 5;

model::ProfileClass& Profile() { return model::UserProfile(); }

// The enumerator's name serves as localisation key, as part of the analytics events, as the key
// for finding an offer and, by containing "Bundle", as the choice of box. Renaming an enumerator
// therefore touches all of these.
std::string SkuName(model::ShopSku sku) { return std::string(engine::EnumName(sku)); }

void SetText(ui::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}

// The currency's enumerator name is the key of the text, and the grouped price is its argument.
std::string PriceText(const model::CostShopClass& cost, int price) {
  return Extention::GetLocalizedStringWithArguments("UiTable", engine::EnumName(cost.currency),
                                                    {Grouped(price)});
}

// Writes the whole shared record as JSON, so it has to run after the fields are changed.
void SaveOfferMetaData() {
  platform::Prefs().SetString("OfferMetaData", engine::json::Write(UiHandler::Instance->OfferMetaData));
}

// The scale is set to 0 before the tween starts, so the box grows from nothing to full size in a
// quarter of a second each time it is opened.
void GrowDialog(engine::Node* box, engine::Node* dialog) {
  if (!box || !dialog) return;
  box->SetActive(true);
  box->SetLocalScale(0);
  tween::Scale(*box, 1, kDialogGrow);
}

/// The user's team in a pack's or bundle's kits, on the box's avatar.
void Dress(UIPlayer* avatar, const model::PlayerAppearanceClass& look, model::GameItemPtr home,
           model::GameItemPtr away) {
  if (!avatar) return;
  // The avatar gets its own copy of the look, so the player's data is not shared with it.
  avatar->init(std::make_shared<model::PlayerAppearanceClass>(look), std::move(home), std::move(away), true);
}

/// A logo's id read as a whole number; 1 when it is not one.
/// What the pack holds at the user's level, from the cache alone: a key it lacks is fetched for the next
/// time, and the box goes on with the entry's own reward meanwhile.
std::optional<PackEarnResponse> CachedPack(const std::string& key) {
  // Three cases end without a result: no key, a key whose cached value is empty, and bands that
  // cannot be read or do not cover the user's level. Fill treats them alike and falls back to the
  // entry's reward.
  if (key.empty()) return std::nullopt;
  core::ConfigClass& config = core::NewFolder::Instance->RemoteConfig;
  if (config.GetKeyAsync(key).empty()) return std::nullopt;
  const auto bands = config.TryGetKey<std::vector<PackEarnBand>>(key);
  return bands ? PackForLevel(*bands, Profile().level) : std::nullopt;
}

// The whole text must be digits, with a minus allowed in front: "12" gives 12, while "12a", an
// empty id or a number too large for an int gives 1.
int LogoNumber(const std::string& id) {
  int number = 0;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  return error == std::errc() && end == id.data() + id.size() ? number : 1;
}

}  // namespace

void PackInfoLine::Show(bool shown) const {
  if (Root) Root->SetActive(shown);
}

// The result tells whether the card is shown, which FillContents needs to place the plus signs.
// Counts are added up, so {2, 1} reads ×3; an empty list or a sum of 0 hides the card.
bool PackInfoCardUI::init(const std::vector<int>& _raritydata, const model::PlayerClass* /*_player*/,
                          model::PlayerRarity _rarity, float _chance) {
  raritydata = _raritydata;
  Rarity = _rarity;
  const int amount = Sum(raritydata);
  if (raritydata.empty() || amount == 0) {
    SetActive(false);
    return false;
  }
  SetActive(true);
  SetText(Amount, "×" + std::to_string(amount));
  // The tag needs a full 100 percent, so a chance of 0.99 or less does not bring it up.
  Show(NewTag, ChancePercent(_chance) == 100);
  SetText(Chance, ChanceText(_chance));
  return true;
}

// The tooltip's two texts are found by the rarity's name with "Title" and "Info" added, so each
// rarity shown on a card needs both keys.
void PackInfoCardUI::ShowInfo() {
  const std::string rarity(engine::EnumName(Rarity));
  PopupHandler::Instance->InfoTooltip->Show(rarity + "Title", rarity + "Info", node().CanvasBounds().Center(),
                                            InfoTooltipArrowPosition::DownCenter);
}

void PackInfoBoxUI::Init(const model::ShopItemClass& _shopItem,
                         const std::optional<model::OfferClass>& _offer,
                         std::function<void(bool)> _callBack) {
  // These fields are set before Fill runs because Fill and the methods it calls read the offer,
  // the entry and the callback from them, not from arguments.
  Offer = _offer;
  ShopItem = _shopItem;
  callBack = std::move(_callBack);
  Fill(CachedPack(ShopItem.earn.FirstPack()));
}

void PackInfoBoxUI::Fill(std::optional<PackEarnResponse> contents) {
  const core::AdsOptionClass& ads = core::LiveOptions::Instance->AdsOption;
  // The button needs both the live option and a saved time that already lies in the past.
  // ChangeOfferPlayer sets that time when a swap succeeds.
  Show(AdsButton, ads.changeOfferPlayer &&
                      platform::Prefs().GetInt(kChangeOfferUnix) < core::UnixTimeCtrl::ins->Now_unix);
  if (!contents) {
    const model::EarnShopClass& earn = ShopItem.earn;
    const bool rewards = earn.coin > 0 || earn.gem > 0 || !earn.card.empty() || !earn.gameItem.empty();
    if (!rewards) {
      // With neither a cached pack nor a reward of its own there is nothing to show. The callback
      // is dropped, so the caller gets no answer, and the box is not opened.
      callBack = {};
      return ShowMessage({.description = "ConnectionFailed"});
    }
    contents = PackEarnResponse(earn);
  }
  // The level and the timer exclude each other: an offer shows its remaining time, an ordinary
  // pack the user's level.
  Show(Level ? &Level->node() : nullptr, !Offer);
  Show(Timer, Offer.has_value());
  // Sets the time at once, so the box does not open with the text of an earlier offer until the
  // next Update.
  if (Offer) Tick();
  // A prize has no SKU to name it by; whoever offers it names it.
  if (ShopItem.sku != model::ShopSku::None)
    Extention::SetLocalizedStringOrText(PackName, "UiTable", SkuName(ShopItem.sku));
  Show(DialogBox, false);
  SetDiscount();
  if (PackImage) PackImage->SetSprite(Catalogue().GetShopItemPicture(ShopItem.sku));
  // The box is reused, and ChangePriceButton may have hidden the button last time, so it is
  // switched on again here.
  Show(PriceButton, true);
  SetText(Price, PriceText(ShopItem.cost, ShopItem.cost.price));
  Extention::SetLocalizedStringOrText(Level, "UiTable", "ProfileLevel", {std::to_string(Profile().level)});
  FillContents(*contents);

  // The player of an earlier opening must go first: without an offer nothing sets it again, and
  // DressAvatar would dress the avatar as the old one.
  player.reset();
  if (Offer) {
    // The last item whose player is found wins. The try block sits inside the loop, so a failing
    // lookup is reported and the remaining items are still tried.
    for (const model::ItemExtradataResponse& item : Offer->items) {
      try {
        if (auto found = model::Meta().PlayerDataControl.GetPlayer(item.player_id)) player = std::move(found);
      } catch (const std::exception& error) {
        core::GameAnalyticsHandler::SendError(platform::Severity::Error,
                                              std::string("Message:") + error.what() + "  Stack:");
      }
    }
  }
  SetActive(true);
  if (Offer) {
    // Runs after the loop above because the record takes the id of the player found there.
    SetOfferMetaData();
    if (core::LiveOptions::Instance->UIData.offerAnimation == 1) {
      ShowOfferV1();
    } else {
      UiHandler::Instance->ShowPopup(*node().Parent());
    }
  } else {
    UiHandler::Instance->ShowPopup(*node().Parent());
    // On a user's CommonPack with the basket at 0, the onboarding takes over the price button and
    // gets Click as its action, so its step gives the same yes as a normal press.
    if (Profile().basket.basket == 0 && ShopItem.sku == model::ShopSku::CommonPack &&
        OnboardingHandler::Instance)
      OnboardingHandler::Instance->OpenPack(*PriceButton, [this] { Click(); });
  }
  DressAvatar();
}

// Fills both currency texts, the reward lines and the rarity cards, then decides from the cards
// that are really shown which plus signs and which of the two currency places appear.
void PackInfoBoxUI::FillContents(const PackEarnResponse& contents) {
  const std::string currencies = CurrencyLine(contents);
  SetText(CurrencyTextDown, currencies);
  SetText(CurrencyTextUp, currencies);
  // The entry's own amount goes before the pack's range: own 500 reads +500 whatever the range
  // says, while own 0 with {100, 300} reads +100 - 300. With own 0 and an empty or all-zero range
  // the line is hidden.
  const auto amount_line = [](const PackInfoLine& line, int own, const std::vector<int>& range) {
    line.Show(own >= 1 || AmountText(range) != "0");
    SetText(line.Text, own >= 1 ? GainText({own}) : GainText(range));
  };
  amount_line(Coin, ShopItem.earn.coin, contents.coin);
  amount_line(Gem, ShopItem.earn.gem, contents.gem);

  const model::GameItemDataControl& items = model::Meta().GameItemDataControl;
  const UIOption& pictures = Catalogue();
  // A missing item hides its line and leaves the old text and picture untouched, which is harmless
  // while hidden.
  const auto item_line = [](const PackInfoLine& line, const model::GameItemPtr& item,
                            UIOption::Sprite sprite) {
    line.Show(item != nullptr);
    if (!item) return;
    Extention::SetLocalizedStringOrText(line.Text, "GameItemTable", item->title);
    if (line.Picture) line.Picture->SetSprite(std::move(sprite));
  };
  // Logo, ball and kit come from the shop entry, not from the contents passed in. The id is read
  // only when the entry has such an item, so both lookups are skipped otherwise.
  const auto logo = ShopItem.earn.Logo();
  item_line(Logo, logo ? items.GetLogo(logo->itemId) : nullptr,
            logo ? pictures.GetTeamLogo(logo->itemId) : nullptr);
  const auto ball = ShopItem.earn.Ball();
  item_line(Ball, ball ? items.GetBall(ball->itemId) : nullptr,
            ball ? pictures.GetBall(ball->itemId) : nullptr);
  const auto kit = ShopItem.earn.Kit();
  item_line(Kit, kit ? items.GetKit(kit->itemId) : nullptr, kit ? pictures.GetKit(kit->itemId) : nullptr);

  // The check before init keeps a design without this card working: a missing card counts as not
  // shown.
  const bool rookie = RookieCard && RookieCard->init(contents.Rki, nullptr, model::PlayerRarity::Rki,
                                                     contents.newPlayerChance.Rki);
  const bool pro =
      ProCard && ProCard->init(contents.Pro, nullptr, model::PlayerRarity::Pro, contents.newPlayerChance.Pro);
  const bool star = SuperStarCard && SuperStarCard->init(contents.Str, nullptr, model::PlayerRarity::Str,
                                                         contents.newPlayerChance.Str);
  // The first plus stands after the rookie card and the second between the other two. Rookie and
  // star without pro therefore show only the first, and a single card shows none.
  Show(Plus1, rookie && (pro || star));
  Show(Plus2, pro && star);
  // Exactly one visible card puts the currencies in the upper place; none, two or three cards put
  // them in the lower one. Both texts were filled above, so only the visibility changes.
  const bool one = int{rookie} + int{pro} + int{star} == 1;
  Show(CurrencyUp, one);
  Show(CurrencyDown, !one);
}

// The four discount parts are switched in both directions, because the box may still show those of
// the entry before. The texts are written only when there is a discount.
void PackInfoBoxUI::SetDiscount() {
  const model::CostShopClass& cost = ShopItem.cost;
  const bool discounted = cost.discount > 0;
  Show(DiscountObject, discounted);
  Show(PriceBeforeDiscount ? &PriceBeforeDiscount->node() : nullptr, discounted);
  Show(FormerPlace, discounted);
  Show(StrikeLine, discounted);
  if (!discounted) return;
  Extention::SetLocalizedStringOrText(PriceBeforeDiscount, "UiTable", "DiscountPrice",
                                      {Grouped(cost.PriceBeforeDiscount())});
  SetText(DiscountText,
          Extention::GetLocalizedStringWithArguments("UiTable", "DiscountInf", {Grouped(cost.discount)}));
}

// Needs a set Offer. The save also stores the view that ShowPopup counted before it called Init,
// and the id is emptied when no player was found, so that it never names an earlier one.
void PackInfoBoxUI::SetOfferMetaData() {
  model::OfferMetaDataClass& record = UiHandler::Instance->OfferMetaData;
  record.SetWindowStartTime();
  record.SetOfferStartTime(Offer->StartUnix);
  record.id = player ? std::optional<std::string>(player->id) : std::nullopt;
  SaveOfferMetaData();
}

void PackInfoBoxUI::ShowOfferV1() {
  // Whatever an earlier opening left half done goes back first, so that the places read below are true.
  offerSequence.Complete();
  // Everything the sequence brings in starts out of sight here, before the popup opens: the panel
  // at scale 0, the strike at no width, the button and the price transparent.
  if (CenterPanel) CenterPanel->SetLocalScale(0);
  if (StrikeLine) StrikeLine->SetLocalScale({0, 1, 1});
  if (PriceButton) PriceButton->frame().opacity = 0;
  if (Price) Price->color = engine::kWhite.WithAlpha(0);
  Show(CloseButton, false);
  // The sequence waits for the box to have arrived.
  UiHandler::Instance->ShowPopup(*node().Parent(), AnimationMode::ScaleMoveUp, true,
                                 Guard([this] { offerSequence.Play(); }));

  // Built paused, and started by the popup's arrival callback above. With all parts present it
  // takes 2.25 seconds: panel 0.5, button with former price 0.25, strike 0.5, move back 0.5 and
  // price 0.5.
  offerSequence = tween::Sequence(*this).Unscaled();
  offerSequence.Pause();
  if (CenterPanel) offerSequence.Append(tween::Scale(*CenterPanel, 1, 0.5f).SetEase(engine::Ease::OutBack));
  if (PriceButton) offerSequence.Append(tween::Opacity(*PriceButton, 1, 0.25f));
  if (PriceBeforeDiscount && PriceButton) {
    // Laid out by now: the former price starts on the price button, white, and comes back to its own place
    // and colour once it has been struck through.
    engine::Node& former = PriceBeforeDiscount->node();
    // Place and colour are read before the lines below overwrite them, since they are the targets
    // the tweens return to.
    const engine::Vec2 place = former.AnchoredPosition();
    const engine::Color colour = PriceBeforeDiscount->color;
    former.SetLocalPosition(PriceButton->LocalPosition());
    // The strike goes with the price it strikes.
    const engine::Vec2 strike_place = StrikeLine ? StrikeLine->AnchoredPosition() : engine::Vec2();
    if (StrikeLine) StrikeLine->SetLocalPosition(PriceButton->LocalPosition());
    PriceBeforeDiscount->color = engine::kWhite.WithAlpha(0);
    offerSequence.Join(tween::Tint(*PriceBeforeDiscount, engine::kWhite, 0.25f));
    if (StrikeLine) offerSequence.Append(tween::Scale(*StrikeLine, 1, 0.5f));
    // Appending starts a new step, and the two joined tweens below share it, so price, strike and
    // colour arrive together.
    offerSequence.Append(tween::AnchoredMove(former, place, 0.5f));
    if (StrikeLine) offerSequence.Join(tween::AnchoredMove(*StrikeLine, strike_place, 0.5f));
    offerSequence.Join(tween::Tint(*PriceBeforeDiscount, colour, 0.5f));
  } else if (StrikeLine) {
    offerSequence.Append(tween::Scale(*StrikeLine, 1, 0.5f));
  }
  if (Price) offerSequence.Append(tween::Tint(*Price, engine::kWhite, 0.5f));
  // The close button returns as the last step, so the user can't close the box by it while the
  // sequence runs. Completing the sequence early has to reach this step too.
  offerSequence.AppendCallback([this] { Show(CloseButton, true); });
}

// Does nothing without a player, which is the case for each pack opened without an offer. The
// player wears the user's own home and away kits.
void PackInfoBoxUI::DressAvatar() {
  if (!Avatar || !player) return;
  const model::TeamClass& team = Profile().team;
  Dress(Avatar, player->appearance, team.homeKit, team.awayKit);
  Extention::SetLocalizedStringOrText(PlayerName, "PlayerTable", player->id);
}

void PackInfoBoxUI::Update() {
  if (Offer) Tick();
}

void PackInfoBoxUI::Tick() {
  if (!Offer) return;
  // Widening to 64 bits before the subtraction keeps it from overflowing. Once the time is up the
  // text stays at its last value.
  const std::int64_t left = std::int64_t{Offer->EndUnix} - core::UnixTimeCtrl::ins->Now_unix;
  if (left > 0) SetText(TimerText, Extention::ToTime(left));
}

// Must be called after Init, because Fill shows the button and writes the price; here the price
// gives way to the text for opening a pack, or the button goes.
void PackInfoBoxUI::ChangePriceButton(bool _canOpenPack) {
  Show(PriceButton, _canOpenPack);
  if (_canOpenPack) Extention::SetLocalizedStringOrText(Price, "UiTable", "OpenPack");
}

// Both answers end here: the animation is brought to its end state, the popup is hidden and the
// watch time of an offer is saved before the caller hears of it. Offer itself is left set, because
// the callback made by WithShownOffer reads it during the call below.
void PackInfoBoxUI::Answer(bool yes) {
  player.reset();
  if (Avatar) Avatar->Deactive();
  offerSequence.Complete();
  UiHandler::Instance->HidePopup(*node().Parent());
  if (Offer) {
    UiHandler::Instance->OfferMetaData.SetWatchTime();
    SaveOfferMetaData();
  }
  // The callback is moved out before it is called, so it is used once, and it may open this box
  // again with a new callback without that one being wiped afterwards.
  engine::Call(std::exchange(callBack, {}), yes);
}

void PackInfoBoxUI::Click() {
  core::GameAnalyticsHandler::SendDirectEvent("Popup:PackInfo:" + SkuName(ShopItem.sku) + ":Clik");
  Answer(true);
}

void PackInfoBoxUI::Close() { Answer(false); }

void PackInfoBoxUI::ShowDialog() { GrowDialog(DialogBox, Dialog); }

// Shows an ad, asks the server for new offers once it is rewarded, and then swaps the offer and
// player in the open box. An unrewarded ad changes nothing; a failed request only shows a message,
// so the button stays for another try.
void PackInfoBoxUI::ChangeOfferPlayer() {
  core::AdsHandler::ins->show(
      core::AdsType::ChangeOfferPlayer, Guard([this](bool rewarded) {
        if (!rewarded) return;
        model::Backend().Send(
            model::api::kChangeOffer,
            Guard([this](const core::HttpResponse<std::vector<model::OfferClass>>& answer) {
              if (!answer.Succeeded()) return ShowMessage({.description = "ConnectionFailed"});
              // Has to come before Offer is replaced, as it counts from the former offer's end. An
              // end at 1000 saves 1005, and Fill shows the button again from 1006 on.
              if (Offer) platform::Prefs().SetInt(kChangeOfferUnix, Offer->EndUnix + kChangeOfferGrace);
              Show(AdsButton, false);
              // The profile gets the new list before the home and shop screens are told to
              // refresh.
              Profile().offer.OfferCollection = answer.SerializedBody;
              if (HomeMenu* home = UiHandler::Instance->HomeMenu) home->RefreshOffer();
              if (ShopMenu* shop = UiHandler::Instance->ShopMenu) shop->RefreshPackItem();
              // Without a new offer the box keeps the one it shows; this check also makes the call
              // of front() below valid.
              if (answer.SerializedBody.empty()) return;
              // This pack's new offer when there is one, so that a yes buys the pack it shows.
              Offer = Profile().offer.GetOffer(SkuName(ShopItem.sku)).value_or(answer.SerializedBody.front());
              // Takes the last item, as the loop in Fill lets the last found player win.
              player = Offer->items.empty()
                           ? nullptr
                           : model::Meta().PlayerDataControl.GetPlayer(Offer->items.back().player_id);
              DressAvatar();
            }));
      }));
}

// Sorts the bundle's items into home kit, away kit, ball and logo, shows a line for each one found
// and dresses the team's captain in the kits. A bundle without items ends in a message, with the
// box unopened and the new callback not stored.
void BundleInfoBoxUI::Init(const model::ShopItemClass& _shopItem, std::function<void(bool)> _callBack) {
  ShopItem = _shopItem;
  const std::vector<model::GameItemUserClass>& owned = ShopItem.earn.gameItem;
  if (owned.empty()) return ShowMessage({.description = "ConnectionFailed"});
  const model::GameItemDataControl& items = model::Meta().GameItemDataControl;
  const UIOption& pictures = Catalogue();
  model::GameItemPtr home;
  model::GameItemPtr away;
  model::GameItemPtr ball;
  // A bundle without a logo item keeps this 1, so the logo line then looks up logo 1.
  int logo = 1;
  for (const model::GameItemUserClass& item : owned) {
    // Kits are told apart by a part of their id, "_H" for home and "_A" for away; one with neither
    // is left out. Of several items of the same kind the last one counts.
    if (item.type == model::GameItemType::Kit && item.itemId.find("_H") != std::string::npos)
      home = items.GetKit(item.itemId);
    if (item.type == model::GameItemType::Kit && item.itemId.find("_A") != std::string::npos)
      away = items.GetKit(item.itemId);
    if (item.type == model::GameItemType::Ball) ball = items.GetBall(item.itemId);
    if (item.type == model::GameItemType::Logo) logo = LogoNumber(item.itemId);
  }
  const auto line = [](const PackInfoLine& shown, const model::GameItemPtr& item, UIOption::Sprite sprite) {
    shown.Show(item != nullptr);
    if (!item) return;
    Extention::SetLocalizedStringOrText(shown.Text, "GameItemTable", item->title);
    if (shown.Picture) shown.Picture->SetSprite(std::move(sprite));
  };
  line(Logo, items.GetLogo(std::to_string(logo)), pictures.GetTeamLogo(logo));
  line(Ball, ball, ball ? pictures.GetBall(ball->itemId) : nullptr);
  line(Kit1, home, home ? pictures.GetKit(home->itemId) : nullptr);
  line(Kit2, away, away ? pictures.GetKit(away->itemId) : nullptr);
  Extention::SetLocalizedStringOrText(PackName, "UiTable", SkuName(ShopItem.sku));
  Show(DialogBox, false);
  Show(PriceButton, true);
  SetText(Price, PriceText(ShopItem.cost, ShopItem.cost.price));
  SetActive(true);
  UiHandler::Instance->ShowPopup(*node().Parent());
  const model::TeamClass& team = Profile().team;
  if (const model::PlayerPtr captain = team.GetPlayer(team.capitan)) {
    // A kit the bundle lacks is replaced by the team's own, so the avatar is dressed even when
    // only one kit is sold. Without a captain the avatar is left as it is.
    Dress(Avatar, captain->appearance, home ? home : team.homeKit, away ? away : team.awayKit);
  }
  callBack = std::move(_callBack);
}

// Hides the popup before calling back, and empties the callback first, in the same way as the pack
// box.
void BundleInfoBoxUI::Answer(bool yes) {
  if (Avatar) Avatar->Deactive();
  UiHandler::Instance->HidePopup(*node().Parent());
  engine::Call(std::exchange(callBack, {}), yes);
}

void BundleInfoBoxUI::Click() {
  core::GameAnalyticsHandler::SendDirectEvent("Popup:PackInfo:" + SkuName(ShopItem.sku) + ":Clik");
  Answer(true);
}

void BundleInfoBoxUI::Close() { Answer(false); }

void BundleInfoBoxUI::ShowDialog() { GrowDialog(DialogBox, Dialog); }

// The boxes are used without a null check, so all seven must be bound before the popup is first
// opened.
void PackInfoPopupUI::HideAll() const {
  for (PackInfoBoxUI* box : {NormalBoxV1, NormalBoxV2, OfferBoxV1, OfferBoxV2, OfferBoxV3, OfferBoxV4})
    box->SetActive(false);
  BundleBox->SetActive(false);
}

// Numbers other than 2, 3 and 4 fall back to the first design, so an unknown remote setting still
// gives a box.
PackInfoBoxUI* PackInfoPopupUI::OfferBox(int design) const {
  switch (design) {
    case 4: return OfferBoxV4;
    case 3: return OfferBoxV3;
    case 2: return OfferBoxV2;
    default: return OfferBoxV1;
  }
}

// A box can be active under a hidden popup, hence the second test. While a bundle is open the
// result is null, since its box is not among those searched.
PackInfoBoxUI* PackInfoPopupUI::Shown() const {
  for (PackInfoBoxUI* box : {NormalBoxV2, OfferBoxV1, OfferBoxV2, OfferBoxV3, OfferBoxV4})
    if (box->ActiveSelf() && node().ActiveSelf()) return box;
  return nullptr;
}

void PackInfoPopupUI::ShowPopup(const model::ShopItemClass& shopItem,
                                const std::optional<model::OfferClass>& offer,
                                std::function<void(bool)> callBack) {
  ShopItem = shopItem;
  Offer = offer;
  // Clears the former box first, so that at most one is open and Shown has a single candidate.
  HideAll();
  const std::string name = SkuName(shopItem.sku);
  // Stays null for a bundle, and WithShownOffer then answers without an offer.
  asking_ = nullptr;
  if (offer) {
    // Counted before Init, whose save of the record then includes this view.
    ++UiHandler::Instance->OfferMetaData.view;
    asking_ = OfferBox(core::LiveOptions::Instance->UIData.offerDesign);
    asking_->Init(shopItem, offer, std::move(callBack));
  } else if (name.find("Bundle") != std::string::npos) {
    BundleBox->Init(shopItem, std::move(callBack));
  } else {
    asking_ = NormalBoxV2;
    asking_->Init(shopItem, std::nullopt, std::move(callBack));
  }
  core::GameAnalyticsHandler::SendDirectEvent("Popup:PackInfo:" + name + ":Show");
}

// Opens a pack known only by name, with an empty cost. The price that Init writes means nothing
// here, so the button is changed afterwards; in the other order Fill would overwrite it.
void PackInfoPopupUI::ShowPopup(const std::string& _sku, bool _canOpenPack,
                                std::function<void(bool)> _callBack) {
  ShowPopup(model::ShopItemClass(model::GetSku(_sku), {}, model::EarnShopClass(_sku)), std::nullopt,
            std::move(_callBack));
  NormalBoxV2->ChangePriceButton(_canOpenPack);
}

// With no SKU, Fill leaves the name text alone, so the caller has to set it.
void PackInfoPopupUI::ShowPopup(const model::EarnShopClass& earn, std::function<void(bool)> _callBack) {
  ShowPopup(model::ShopItemClass(model::ShopSku::None, {}, earn), std::nullopt, std::move(_callBack));
}

// Wraps the answer so that the offer is read when the user decides, not when the box opens. If the
// player was swapped meanwhile, the caller gets the new offer. The wrapper holds this popup and
// must not outlive it.
std::function<void(bool)> PackInfoPopupUI::WithShownOffer(OfferAnswer answer) {
  return [this, answer = std::move(answer)](bool yes) {
    engine::Call(answer, yes, asking_ ? asking_->Offer : std::nullopt);
  };
}

void PackInfoPopupUI::ShowOffer(const model::ShopItemClass& entry, const model::OfferClass& offer,
                                OfferAnswer answer) {
  ShowPopup(entry, offer, WithShownOffer(std::move(answer)));
}

// Takes the same path as ShowOffer, but the offer may be missing; the answer then carries none.
void PackInfoPopupUI::ShowShopItem(const model::ShopItemClass& entry,
                                   const std::optional<model::OfferClass>& offer, OfferAnswer answer) {
  ShowPopup(entry, offer, WithShownOffer(std::move(answer)));
}

void PackInfoPopupUI::ShowPack(const std::string& name, bool can_open, std::function<void(bool)> answer) {
  ShowPopup(name, can_open, std::move(answer));
}

// Passes the received items on to the separate pack popup; no box of this popup is involved.
void PackInfoPopupUI::ShowPackPopup(model::ShopSku sku, const model::ItemList& items, engine::Action done) {
  UiHandler::Instance->PackPopup->ShowPopup(sku, items, std::move(done));
}

}  // namespace screens
