#include <algorithm>

#include "engine/scene/world.h"
#include "shell/avatar/ui_player.h"
#include "shell/theme/parts.h"
#include "squad/packs/pack_info_popup_ui.h"

namespace screens {
using namespace ui;
using namespace theme;
using model::PlayerRarity;

namespace {

constexpr float kBoxWidth = 1120;
constexpr float kNormalWidth = 880;
constexpr float kPackArt = 260;
constexpr float kOfferPackArt = 230;
constexpr float kCardWidth = 104;
constexpr float kCardHeight = 138;
constexpr float kItemPicture = 54;
constexpr float kAvatarWidth = 250;
constexpr float kAvatarHeight = 300;
constexpr float kSmallAvatarWidth = 200;
constexpr float kSmallAvatarHeight = 240;
constexpr float kAdsWidth = 230;
constexpr float kDealPackArt = 250;
constexpr float kSmallPackArt = 170;
constexpr float kCountdownWidth = 230;
constexpr float kStageWidth = 430;
/// The player stands right of the stage's middle, the pack on its left beside his feet.
constexpr float kStagePlayerX = 60;
constexpr float kSparkleInset = 0.08f;
constexpr float kStageHeight = 380;
constexpr float kPriceWidth = 300;
/// The price is the words of the box's one main action, and its coin must read on the gold key.
constexpr TextStyle kPriceOnKey = kTitle;
/// Persian figures stand about half an em tall, so the former price is set large enough for them to read
/// under a thin strike.
constexpr TextStyle kFormer = kTitle;
constexpr TextStyle kLoudFormer = kBigNumber.Colored(kWhite);
constexpr float kStrike = 3;
/// The figures' middle lies below their line's, as a share of the em.
constexpr float kStrikeBelowMiddle = 0.08f;
constexpr float kStrikeWidth = 240;
constexpr float kLoudStrikeWidth = 290;
constexpr float kFormerHeight = 52;
constexpr float kLoudFormerHeight = 60;

/// A picture beside its text, as a chip: bound to one `PackInfoLine`.
Element Line(const char* name, const std::string& sprite, PackInfoLine& line) {
  return Row(kSmallGap, Picture(sprite).Named("Picture").Size(kItemPicture).Bind(line.Picture),
             Label(kNumber).Named("Text").Bind(line.Text))
      .Named(name)
      .Padding({kGap, 6})
      .Background(kWell)
      .Bind(line.Root);
}

/// A bundle's item: a large picture over its name.
Element Tile(const char* name, PackInfoLine& line) {
  return Column(kSmallGap, Picture().Named("Picture").Size(96).Bind(line.Picture),
                Paragraph(kCaptionStrong).Named("Text").Width(196).Align(TextAlign::Center).Bind(line.Text))
      .Named(name)
      .Padding({kSmallGap, kGap})
      .Size(220, 176)
      .Background(kWell)
      .Bind(line.Root);
}

Element Plus(const char* name, engine::Node*& field) {
  return Caption(kBanner, "").Says("+").Named(name).Bind(field);
}

/// How loud the discount is on the pack's picture.
enum class Discount { Corner, Headline };

Element PackArt(PackInfoBoxUI& box, float side, Discount discount = Discount::Corner) {
  const bool headline = discount == Discount::Headline;
  Element badge = Row(0, Label(headline ? kTitle : kTag).Named("DiscountText").Bind(box.DiscountText))
                      .Named("DiscountObject")
                      .Padding(headline ? Insets{kWideGap, kSmallGap} : Insets{14, 6})
                      .Background(kBadge)
                      .Bind(box.DiscountObject);
  // The loud badge stands on the pack's upper edge, clear of the box's title ribbon above it.
  badge = headline ? badge.Rotated(-6).CenterAt(kTop, 0, -kWideGap)
                   : badge.Rotated(-12).CenterAt(kTopLeft, 30, -24);
  // The sparkles keep to the pack, so that none lands on a text beside it or outside the box.
  const float inset = side * kSparkleInset;
  return Group("PackArt", Rays(side * 1.7f).Opacity(0.8f), Sparkles().Stretch({inset, inset, inset, inset}),
               Picture().Named("PackImage").Size(side).CenterAt(kCenter).Bind(box.PackImage), badge)
      .Size(side);
}

Element Contents(PackInfoBoxUI& box) {
  const Element cards =
      Row(kSmallGap, Widget<PackInfoCardUI>(PlayerRarity::Rki).Bind(box.RookieCard), Plus("Plus1", box.Plus1),
          Widget<PackInfoCardUI>(PlayerRarity::Pro).Bind(box.ProCard), Plus("Plus2", box.Plus2),
          Widget<PackInfoCardUI>(PlayerRarity::Str).Bind(box.SuperStarCard))
          .Named("Cards");
  const Element items =
      Row(kSmallGap, Line("Coin", "currency/Coin", box.Coin), Line("Gem", "currency/Gem", box.Gem),
          Line("Logo", "", box.Logo), Line("Ball", "", box.Ball), Line("Kit", "", box.Kit))
          .Named("Items");
  // Coins and gems show once, on their chips beside the club items: the boxes have no currency line.
  return Column(kSmallGap, Caption(kSubheading, "PackCanHold").Named("Heading"), cards, items)
      .Named("CenterPanel")
      .Padding({kWideGap, kSmallGap})
      .Background(kWell)
      .Bind(box.CenterPanel);
}

/// With `Discount::Headline` the former price is as loud as the discount.
Element PriceArea(PackInfoBoxUI& box, Discount discount = Discount::Corner, const BoxStyle& card = kPanel) {
  const bool headline = discount == Discount::Headline;
  const float height = headline ? kLoudFormerHeight : kFormerHeight;
  // The former price and its strike float over a place of their own, so that the first offer animation
  // can lay them on the price button and bring them back. The strike is drawn level across the middle of the
  // figures and over their outline, so that it reads as crossed out.
  const TextStyle& style = headline ? kLoudFormer : kFormer;
  const Element former = Label(style)
                             .Named("PriceBeforeDiscount")
                             .Size(kPriceWidth, height)
                             .Bind(box.PriceBeforeDiscount)
                             .CenterAt(kTop, 0, -height / 2);
  const Element strike = Panel(kFlat)
                             .Tint(kRed)
                             .Named("Strike")
                             .Size(headline ? kLoudStrikeWidth : kStrikeWidth, kStrike)
                             .CenterAt(kTop, 0, -height / 2 - style.size * kStrikeBelowMiddle)
                             .Bind(box.StrikeLine);
  return Column(kSmallGap, Gap(height).Named("FormerPlace").Bind(box.FormerPlace),
                Pulsing(ButtonFace("PriceButton", KeyOn(card))
                            .Children(Label(kPriceOnKey).Named("Price").Bind(box.Price))
                            .Width(kPriceWidth)
                            .Height(kTouch + 8)
                            .OnClick(box, &PackInfoBoxUI::Click)
                            .Bind(box.PriceButton),
                        0.03f),
                former, strike)
      .Named("PriceArea");
}

Element InfoDialog(engine::Node*& box, engine::Node*& dialog, const char* key) {
  return Row(0, Passage(kPaperBody, key).Width(420).Bind(dialog))
      .Named("DialogBox")
      .Padding({kWideGap, kGap})
      .Background(kPaper)
      .CenterAt(kBottom, 0, 150)
      .Bind(box);
}

/// The offer's player on a stage: the avatar, the name and the button that trades the player for another. The
/// button is the video's purple in every design; on a panel of that purple the stage is sunk into a well of
/// its own, so that the button still stands out.
Element PlayerStage(PackInfoBoxUI& box, float width, float height, bool sunk = false) {
  const Element stage = Column(kSmallGap, Widget<UIPlayer>().Size(width, height).Bind(box.Avatar),
                               Label(kHeading).Named("PlayerName").Bind(box.PlayerName),
                               TextButton("AdsButton", kSpecial, "ChangeOfferPlayer", "icon/film-strip-fill")
                                   .Width(std::max(width, kAdsWidth))
                                   .OnClick(box, &PackInfoBoxUI::ChangeOfferPlayer)
                                   .Bind(box.AdsButton))
                            .Named("PlayerPanel")
                            .Bind(box.PlayerPanel);
  return sunk ? stage.Padding({kGap, kSmallGap, kGap, kGap}).Background(kWell) : stage;
}

Element TimerPill(PackInfoBoxUI& box) {
  return Pill("icon/timer-fill", kHeading).Named("Timer").Bind(box.TimerText);
}

Element Middle(PackInfoBoxUI& box) { return Column(kGap, Contents(box), PriceArea(box)).Named("Middle"); }

/// The countdown as a red tag of its own, large enough to read across the room.
Element Countdown(PackInfoBoxUI& box) {
  return Column(kSmallGap, Icon("icon/timer-fill", 64), Caption(kSubheading, "RemainingTime"),
                Label(kTitle).Named("Timer").Bind(box.TimerText))
      .Named("Countdown")
      .Padding({kGap, kWideGap})
      .Width(kCountdownWidth)
      .Background(kBadge);
}

/// The teal panel's title: the usual teal ribbon would sink into it, so it is set on the navy of the menus.
constexpr BoxStyle kDeepRibbon = [] {
  BoxStyle ribbon = kRibbon;
  ribbon.fill = {Color::Hex(0x2A4BB8), Color::Hex(0x0F2266)};
  ribbon.bevel_color = Color::Hex(0x060F33);
  return ribbon;
}();

const BoxStyle& RibbonStyle(PackBoxDesign design) {
  return design == PackBoxDesign::Offer4 ? kDeepRibbon : kRibbon;
}

const BoxStyle& Style(PackBoxDesign design) {
  switch (design) {
    case PackBoxDesign::Offer2: return kGoldCard;
    case PackBoxDesign::Offer3: return kPurpleCard;
    case PackBoxDesign::Offer4: return kTealCard;
    default: return kPanel;
  }
}

/// Four ways to sell one offer, which a player tells apart at a glance: the star player (the first), the
/// deal (the pack and its discount in the middle), the last hours (the countdown in front) and the showcase
/// (the player and the pack on one stage).
std::vector<Element> OfferBody(PackInfoBoxUI& box, PackBoxDesign design) {
  switch (design) {
    case PackBoxDesign::Offer2: {
      const Element deal = Column(kSmallGap, PackArt(box, kDealPackArt, Discount::Headline),
                                  PriceArea(box, Discount::Headline, Style(design)))
                               .Named("Deal");
      return {Contents(box), deal,
              Column(kGap, PlayerStage(box, kSmallAvatarWidth, kSmallAvatarHeight), TimerPill(box))};
    }
    case PackBoxDesign::Offer3:
      return {Column(kGap, Countdown(box), PackArt(box, kSmallPackArt)).Named("PackSide"), Middle(box),
              PlayerStage(box, kSmallAvatarWidth, kAvatarHeight, true)};
    case PackBoxDesign::Offer4: {
      // The pack stands at the player's feet, so that the two read as one prize.
      const Element stage = Group("Stage", Rays(kStageWidth).Opacity(0.6f),
                                  Widget<UIPlayer>()
                                      .Size(kAvatarWidth, kStageHeight)
                                      .CenterAt(kCenter, kStagePlayerX, 0)
                                      .Bind(box.Avatar),
                                  Column(kSmallGap, PackArt(box, kSmallPackArt))
                                      .Named("PackSide")
                                      .CenterAt(kBottomLeft, kSmallPackArt / 2, kSmallPackArt / 2))
                                .Size(kStageWidth, kStageHeight);
      const Element player =
          Column(kSmallGap, stage, Label(kHeading).Named("PlayerName").Bind(box.PlayerName),
                 TextButton("AdsButton", kSpecial, "ChangeOfferPlayer", "icon/film-strip-fill")
                     .Width(kAdsWidth)
                     .OnClick(box, &PackInfoBoxUI::ChangeOfferPlayer)
                     .Bind(box.AdsButton))
              .Named("PlayerPanel")
              .Bind(box.PlayerPanel);
      return {player, Column(kGap, Contents(box), Row(kWideGap, PriceArea(box), TimerPill(box)).Named("Buy"))
                          .Named("Middle")};
    }
    default:
      return {PlayerStage(box, kAvatarWidth, kAvatarHeight), Middle(box),
              Column(kSmallGap, PackArt(box, kOfferPackArt), TimerPill(box)).Named("PackSide")};
  }
}

}  // namespace

Element Layout(PackInfoCardUI& box, PlayerRarity rarity) {
  const std::string name(engine::EnumName(rarity));
  const Element card =
      Group("Card", Picture("cards/PlayerInfo" + name).Named("PlayerCard").Stretch().Bind(box.PlayerCard),
            Icon("icon/user-fill", 64).CenterAt(kCenter, 0, 8).Opacity(0.55f),
            Label(kNumber).Named("Amount").CenterAt(kBottom, 0, 26).Bind(box.Amount),
            Row(0, Caption(kTag, "NewPlayerTag"))
                .Named("NewTag")
                .Padding({10, 3})
                .Background(kBadge)
                .CenterAt(kTop, 0, -4)
                .Bind(box.NewTag))
          .Size(kCardWidth, kCardHeight);
  // Bright on every box colour, the teal one included. The chance is each card's own, so the label names the
  // rarity it counts for: fifteen rookies at 35% do not read as a smaller chance than one pro at 50%.
  return Column(4, card, Caption(kCaptionStrong, "NewPlayerChance" + name).Named("ChanceLabel"),
                Label(kSubheading).Named("Chance").Bind(box.Chance))
      .Named(name + "Card")
      .OnClick(box, &PackInfoCardUI::ShowInfo);
}

Element Layout(PackInfoBoxUI& box, PackBoxDesign design) {
  const bool offer = design != PackBoxDesign::Normal;
  const Element info = InfoButton().OnClick(box, &PackInfoBoxUI::ShowDialog).CenterAt(kTopRight, -18, -18);
  const std::vector<Element> row =
      offer ? OfferBody(box, design)
            : std::vector<Element>{Column(kSmallGap, PackArt(box, kPackArt),
                                          Pill("icon/star-fill").Named("Level").Bind(box.Level))
                                       .Named("PackSide"),
                                   Middle(box)};
  const std::string name =
      design == PackBoxDesign::Normal ? "NormalBox" : "OfferBoxV" + std::to_string(static_cast<int>(design));
  const Element title = Caption(kTitle, "").Named("PackName").Bind(box.PackName);
  Element face =
      Dialog(name, offer ? kBoxWidth : kNormalWidth, title, RibbonStyle(design))
          .Background(Style(design))
          .Children(Row(kWideGap).Named("Body").Children(row).Align(Alignment::Center),
                    CloseButton().OnClick(box, &PackInfoBoxUI::Close).Bind(box.CloseButton), info,
                    InfoDialog(box.DialogBox, box.Dialog, offer ? "OfferInfoDialog" : "PackInfoDialog"));
  if (!offer) face = face.Children(TimerPill(box).Hidden().CenterAt(kTopLeft, 200, -70));
  if (offer) {
    face = face.Children(Row(0, Caption(kSubheading, "SpecialOffer"))
                             .Named("OfferTag")
                             .Padding({kGap, 4})
                             .Background(kBadge)
                             .Rotated(8)
                             .CenterAt(kTopRight, -110, 6));
  }
  return face.Justify(Alignment::Center);
}

Element Layout(BundleInfoBoxUI& box) {
  const Element items = Grid({220, 176}, {kGap, kGap}, 2)
                            .Named("Items")
                            .Children(Tile("Kit1", box.Kit1), Tile("Kit2", box.Kit2), Tile("Logo", box.Logo),
                                      Tile("Ball", box.Ball));
  const Element side = Column(kGap, Caption(kSubheading, "BundleHolds"), items,
                              Pulsing(ButtonFace("PriceButton", kPrimary)
                                          .Children(Label(kPriceOnKey).Named("Price").Bind(box.Price))
                                          .Width(kPriceWidth)
                                          .Height(kTouch + 8)
                                          .OnClick(box, &BundleInfoBoxUI::Click)
                                          .Bind(box.PriceButton),
                                      0.03f));
  return Dialog("BundleBox", 900, Caption(kTitle, "").Named("PackName").Bind(box.PackName))
      .Background(kPurpleCard)
      .Children(Row(kWideGap,
                    Group("Stage", Rays(420).Opacity(0.6f),
                          Widget<UIPlayer>()
                              .Size(kAvatarWidth, kAvatarHeight + 40)
                              .CenterAt(kCenter)
                              .Bind(box.Avatar))
                        .Size(kAvatarWidth + 40, kAvatarHeight + 40),
                    side)
                    .Named("Body"),
                CloseButton().OnClick(box, &BundleInfoBoxUI::Close),
                InfoButton().OnClick(box, &BundleInfoBoxUI::ShowDialog).CenterAt(kTopRight, -18, -18),
                InfoDialog(box.DialogBox, box.Dialog, "BundleInfoDialog"));
}

Element Layout(PackInfoPopupUI& popup) {
  popup.world().Provide<PackViews>(popup, &popup);
  return Layer("PackInfoPopupUI",
               Widget<PackInfoBoxUI>(PackBoxDesign::Normal).Named("NormalBoxV1").Bind(popup.NormalBoxV1),
               Widget<PackInfoBoxUI>(PackBoxDesign::Normal).Named("NormalBoxV2").Bind(popup.NormalBoxV2),
               Widget<PackInfoBoxUI>(PackBoxDesign::Offer1).Bind(popup.OfferBoxV1),
               Widget<PackInfoBoxUI>(PackBoxDesign::Offer2).Bind(popup.OfferBoxV2),
               Widget<PackInfoBoxUI>(PackBoxDesign::Offer3).Bind(popup.OfferBoxV3),
               Widget<PackInfoBoxUI>(PackBoxDesign::Offer4).Bind(popup.OfferBoxV4),
               Widget<BundleInfoBoxUI>().Bind(popup.BundleBox))
      .Hidden();
}

}  // namespace screens
