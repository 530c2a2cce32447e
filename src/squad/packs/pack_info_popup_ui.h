/// The detail box that answers yes or no before a pack, an offer or a team bundle is bought or opened: what
/// the pack can hold for the user's level, the price and its discount, and for an offer its countdown and
/// its player.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/items/offers.h"
#include "model/items/shop_item.h"
#include "model/player/player_class.h"
#include "shell/home/home_links.h"
#include "squad/packs/pack_contents.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class UIOption;
class UIPlayer;

/// How a box is drawn. The four offer designs are chosen by the remote flag `offerDesign`.
enum class PackBoxDesign { Normal, Offer1, Offer2, Offer3, Offer4 };

/// One rarity of card a pack can hold, with how many and the chance of a new player.
class PackInfoCardUI : public engine::Component {
 public:
  /// Whether it shows: not for an empty list nor one that sums to 0. `_player` is not used.
  bool init(const std::vector<int>& _raritydata, const model::PlayerClass* _player,
            model::PlayerRarity _rarity, float _chance);
  /// The rarity's help bubble, pointing down at the box.
  void ShowInfo();

  ui::Image* PlayerCard = nullptr;
  engine::Node* NewTag = nullptr;
  ui::Text* Chance = nullptr;
  ui::Text* Amount = nullptr;
  std::vector<int> raritydata;
  model::PlayerRarity Rarity = model::PlayerRarity::None;
};

/// A line of the box: its picture and its text, such as "+120" beside a coin.
struct PackInfoLine {
  engine::Node* Root = nullptr;
  ui::Image* Picture = nullptr;
  ui::Text* Text = nullptr;

  void Show(bool shown) const;
};

class PackInfoBoxUI : public engine::Component {
 public:
  void Init(const model::ShopItemClass& _shopItem, const std::optional<model::OfferClass>& _offer,
            std::function<void(bool)> _callBack);
  void Click();
  void Close();
  void ShowDialog();
  /// Trades the offer's player for another after a rewarded video.
  void ChangeOfferPlayer();
  /// False hides the price button; true labels it to open the pack.
  void ChangePriceButton(bool _canOpenPack);
  void Tick();

  ui::Text* PackName = nullptr;
  ui::Image* PackImage = nullptr;
  ui::Text* Level = nullptr;
  ui::Text* Price = nullptr;
  engine::Node* PriceButton = nullptr;
  ui::Image* PriceButtonImage = nullptr;
  ui::Text* PriceBeforeDiscount = nullptr;
  engine::Node* StrikeLine = nullptr;
  /// The room the former price keeps above the price button.
  engine::Node* FormerPlace = nullptr;
  engine::Node* DiscountObject = nullptr;
  ui::Text* DiscountText = nullptr;
  ui::Text* CurrencyTextUp = nullptr;
  ui::Text* CurrencyTextDown = nullptr;
  engine::Node* CurrencyUp = nullptr;
  engine::Node* CurrencyDown = nullptr;
  engine::Node* Plus1 = nullptr;
  engine::Node* Plus2 = nullptr;
  PackInfoLine Coin;
  PackInfoLine Gem;
  PackInfoLine Logo;
  PackInfoLine Ball;
  PackInfoLine Kit;
  PackInfoCardUI* RookieCard = nullptr;
  PackInfoCardUI* ProCard = nullptr;
  PackInfoCardUI* SuperStarCard = nullptr;
  engine::Node* Timer = nullptr;
  ui::Text* TimerText = nullptr;
  ui::Text* PlayerName = nullptr;
  UIPlayer* Avatar = nullptr;
  engine::Node* CloseButton = nullptr;
  engine::Node* PlayerPanel = nullptr;
  engine::Node* CenterPanel = nullptr;
  engine::Node* DialogBox = nullptr;
  engine::Node* Dialog = nullptr;
  engine::Node* AdsButton = nullptr;

  model::ShopItemClass ShopItem;
  std::function<void(bool)> callBack;
  model::ConstPlayerPtr player;
  std::optional<model::OfferClass> Offer;
  engine::Tween offerSequence;

 private:
  void Update() override;
  void Fill(std::optional<PackEarnResponse> contents);
  void FillContents(const PackEarnResponse& contents);
  void SetDiscount();
  void SetOfferMetaData();
  void ShowOfferV1();
  void DressAvatar();
  void Answer(bool yes);
};

/// The box of a team bundle: its kits, ball and logo, worn by the captain.
class BundleInfoBoxUI : public engine::Component {
 public:
  void Init(const model::ShopItemClass& _shopItem, std::function<void(bool)> _callBack);
  void Click();
  void Close();
  void ShowDialog();

  ui::Text* PackName = nullptr;
  engine::Node* PriceButton = nullptr;
  ui::Text* Price = nullptr;
  UIPlayer* Avatar = nullptr;
  PackInfoLine Logo;
  PackInfoLine Ball;
  PackInfoLine Kit1;
  PackInfoLine Kit2;
  engine::Node* DialogBox = nullptr;
  engine::Node* Dialog = nullptr;

  model::ShopItemClass ShopItem;
  std::function<void(bool)> callBack;

 private:
  void Answer(bool yes);
};

class PackInfoPopupUI : public engine::Component, public PackViews {
 public:
  void ShowPopup(const model::ShopItemClass& shopItem, const std::optional<model::OfferClass>& offer,
                 std::function<void(bool)> callBack);
  /// The ball basket's form: the pack by name, without a price.
  void ShowPopup(const std::string& _sku, bool _canOpenPack, std::function<void(bool)> _callBack);
  /// A prize's form.
  void ShowPopup(const model::EarnShopClass& earn, std::function<void(bool)> _callBack);

  /// The box an offer opens, after the remote `offerDesign`.
  PackInfoBoxUI* OfferBox(int design) const;
  /// Whichever box is open, or null.
  PackInfoBoxUI* Shown() const;

  void ShowOffer(const model::ShopItemClass& entry, const model::OfferClass& offer,
                 OfferAnswer answer) override;
  void ShowShopItem(const model::ShopItemClass& entry, const std::optional<model::OfferClass>& offer,
                    OfferAnswer answer) override;
  void ShowPack(const std::string& name, bool can_open, std::function<void(bool)> answer) override;
  void ShowPackPopup(model::ShopSku sku, const model::ItemList& items, engine::Action done) override;

  PackInfoBoxUI* NormalBoxV1 = nullptr;
  PackInfoBoxUI* NormalBoxV2 = nullptr;
  PackInfoBoxUI* OfferBoxV1 = nullptr;
  PackInfoBoxUI* OfferBoxV2 = nullptr;
  PackInfoBoxUI* OfferBoxV3 = nullptr;
  PackInfoBoxUI* OfferBoxV4 = nullptr;
  BundleInfoBoxUI* BundleBox = nullptr;
  model::ShopItemClass ShopItem;
  std::optional<model::OfferClass> Offer;

 private:
  void HideAll() const;
  /// Answers with the offer of the box that asks, as it stands when the player answers.
  std::function<void(bool)> WithShownOffer(OfferAnswer answer);

  /// The pack box that was opened last; null for a bundle.
  PackInfoBoxUI* asking_ = nullptr;
};

ui::Element Layout(PackInfoCardUI& box, model::PlayerRarity rarity);
ui::Element Layout(PackInfoBoxUI& box, PackBoxDesign design);
ui::Element Layout(BundleInfoBoxUI& box);
ui::Element Layout(PackInfoPopupUI& popup);

}  // namespace screens
