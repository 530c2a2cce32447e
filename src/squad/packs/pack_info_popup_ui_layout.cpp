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
constexpr float kPriceWidth = 300;
constexpr float kStrike = 2.5f;
constexpr float kFormerHeight = 30;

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

/// The currencies a pack holds in one line; bound to its text and its row.
Element Currencies(const char* name, ui::Text*& text, engine::Node*& row) {
  return Row(0, Label(kNumber).Named("Text").Bind(text))
      .Named(name)
      .Padding({kGap, 6})
      .Background(kPill)
      .Bind(row);
}

Element PackArt(PackInfoBoxUI& box, float side) {
  return Group("PackArt", Rays(side * 1.7f).Opacity(0.8f), Sparkles().Size(side * 1.2f),
               Picture().Named("PackImage").Size(side).CenterAt(kCenter).Bind(box.PackImage),
               Row(0, Label(kTag).Named("DiscountText").Bind(box.DiscountText))
                   .Named("DiscountObject")
                   .Padding({14, 6})
                   .Background(kBadge)
                   .Rotated(-12)
                   .CenterAt(kTopLeft, 30, -24)
                   .Bind(box.DiscountObject))
      .Size(side);
}

Element Contents(PackInfoBoxUI& box) {
  const Element cards =
      Row(kSmallGap, Widget<PackInfoCardUI>(PlayerRarity::Rki).Bind(box.RookieCard), Plus("Plus1", box.Plus1),
          Widget<PackInfoCardUI>(PlayerRarity::Pro).Bind(box.ProCard), Plus("Plus2", box.Plus2),
          Widget<PackInfoCardUI>(PlayerRarity::Str).Bind(box.SuperStarCard),
          Currencies("CurrencyUp", box.CurrencyTextUp, box.CurrencyUp))
          .Named("Cards");
  const Element items =
      Row(kSmallGap, Line("Coin", "currency/Coin", box.Coin), Line("Gem", "currency/Gem", box.Gem),
          Line("Logo", "", box.Logo), Line("Ball", "", box.Ball), Line("Kit", "", box.Kit))
          .Named("Items");
  return Column(kSmallGap, Caption(kSubheading, "PackCanHold").Named("Heading"), cards,
                Currencies("CurrencyDown", box.CurrencyTextDown, box.CurrencyDown), items)
      .Named("CenterPanel")
      .Padding({kWideGap, kSmallGap})
      .Background(kWell)
      .Bind(box.CenterPanel);
}

Element PriceArea(PackInfoBoxUI& box) {
  // The former price floats over a place of its own, so that the first offer animation can lay it on the
  // price button and bring it back.
  const Element former =
      Label(kTag)
          .Named("PriceBeforeDiscount")
          .Height(kFormerHeight)
          .Bind(box.PriceBeforeDiscount)
          .Children(Panel(kRedBar).Named("Strike").Height(kStrike).StretchWidth(-6, -6).Rotated(-4).Bind(
              box.StrikeLine))
          .CenterAt(kTop, 0, -kFormerHeight / 2);
  return Column(kSmallGap, Gap(kFormerHeight).Named("FormerPlace").Bind(box.FormerPlace),
                Pulsing(ButtonFace("PriceButton", kPrimary)
                            .Children(Label(kNumber).Named("Price").Bind(box.Price))
                            .Width(kPriceWidth)
                            .Height(kTouch + 8)
                            .OnClick(box, &PackInfoBoxUI::Click)
                            .Bind(box.PriceButton),
                        0.03f),
                former)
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

const BoxStyle& Style(PackBoxDesign design) {
  switch (design) {
    case PackBoxDesign::Offer2: return kGoldCard;
    case PackBoxDesign::Offer3: return kPurpleCard;
    case PackBoxDesign::Offer4: return kTealCard;
    default: return kPanel;
  }
}

}  // namespace

Element Layout(PackInfoCardUI& box, PlayerRarity rarity) {
  const std::string name(engine::EnumName(rarity));
  const Element card =
      Group("Card", Picture("cards/PlayerCard" + name).Named("PlayerCard").Stretch().Bind(box.PlayerCard),
            Icon("icon/user-fill", 64).CenterAt(kCenter, 0, 8).Opacity(0.55f),
            Label(kNumber).Named("Amount").CenterAt(kBottom, 0, 26).Bind(box.Amount),
            Row(0, Caption(kTag, "NewPlayerTag"))
                .Named("NewTag")
                .Padding({10, 3})
                .Background(kBadge)
                .CenterAt(kTop, 0, -4)
                .Bind(box.NewTag))
          .Size(kCardWidth, kCardHeight);
  return Column(4, card, Caption(kCaption, "NewPlayerChance"),
                Label(kSubheading).Named("Chance").Bind(box.Chance))
      .Named(name + "Card")
      .OnClick(box, &PackInfoCardUI::ShowInfo);
}

Element Layout(PackInfoBoxUI& box, PackBoxDesign design) {
  const bool offer = design != PackBoxDesign::Normal;
  const Element level = Pill("icon/star-fill").Named("Level").Bind(box.Level);
  const Element timer = Pill("icon/timer-fill", kHeading).Named("Timer").Bind(box.TimerText);
  const Element art = Column(kSmallGap, PackArt(box, offer ? kOfferPackArt : kPackArt), offer ? timer : level)
                          .Named("PackSide");
  const Element info = InfoButton().OnClick(box, &PackInfoBoxUI::ShowDialog).CenterAt(kTopRight, -18, -18);
  std::vector<Element> row;
  if (offer) {
    const Element player =
        Column(kSmallGap, Widget<UIPlayer>().Size(kAvatarWidth, kAvatarHeight).Bind(box.Avatar),
               Label(kHeading).Named("PlayerName").Bind(box.PlayerName),
               TextButton("AdsButton", kSpecial, "ChangeOfferPlayer", "icon/film-strip-fill")
                   .Width(kAvatarWidth)
                   .OnClick(box, &PackInfoBoxUI::ChangeOfferPlayer)
                   .Bind(box.AdsButton))
            .Named("PlayerPanel")
            .Bind(box.PlayerPanel);
    const Element middle = Column(kGap, Contents(box), PriceArea(box)).Named("Middle");
    switch (design) {
      case PackBoxDesign::Offer2: row = {art, middle, player}; break;
      case PackBoxDesign::Offer3: row = {middle, art, player}; break;
      case PackBoxDesign::Offer4: row = {art, player, middle}; break;
      default: row = {player, middle, art}; break;
    }
  } else {
    row = {art, Column(kGap, Contents(box), PriceArea(box)).Named("Middle")};
  }
  const std::string name =
      design == PackBoxDesign::Normal ? "NormalBox" : "OfferBoxV" + std::to_string(static_cast<int>(design));
  const Element title = Caption(kTitle, "").Named("PackName").Bind(box.PackName);
  Element face =
      Dialog(name, offer ? kBoxWidth : kNormalWidth, title)
          .Background(Style(design))
          .Children(Row(kWideGap).Named("Body").Children(row).Align(Alignment::Center),
                    CloseButton().OnClick(box, &PackInfoBoxUI::Close).Bind(box.CloseButton), info,
                    InfoDialog(box.DialogBox, box.Dialog, offer ? "OfferInfoDialog" : "PackInfoDialog"));
  if (!offer) face = face.Children(timer.Hidden().CenterAt(kTopLeft, 200, -70));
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
                                          .Children(Label(kNumber).Named("Price").Bind(box.Price))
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
