#include "engine/json/enum_names.h"
#include "shell/catalogue/ui_option.h"
#include "shell/theme/parts.h"
#include "squad/cards/player_card_ui.h"
#include "squad/packs/reward_item_ui.h"

namespace screens {
using namespace ui;
using namespace theme;
using model::CurrencyType;

namespace {

/// The revealed reward: its picture on the left and its texts on the right once it has spread.
constexpr engine::Vec2 kRevealed{640, 360};
constexpr float kRevealedCard = 210;
constexpr float kRevealedPicture = 200;
constexpr float kInfoWidth = 300;
/// One cell of the grid of rewards: a card, its amount and its button, one under the other, from the top,
/// so that the pictures and the amounts of a row stand level whatever is below them.
constexpr engine::Vec2 kCell = kRewardCell;
constexpr float kCellCard = 116;
constexpr float kCellGap = 4;
constexpr float kCellPicture = 120;
constexpr TextStyle kBeforeWords = Reading(20, kWhite);

Element Glow(RewardItemUI& view, engine::Color color) {
  return Icon("effects/Glow", 420).Named("Effect").Tint(color).Additive().CenterAt(kCenter).Bind(view.Effect);
}

Element Added(RewardItemUI& view, const TextStyle& style) {
  return Label(style).Named("AddedAmount").Bind(view.AddedAmount);
}

/// The two moving halves of a revealed reward around the middle of `view`.
Element Revealed(RewardItemUI& view, const std::string& name, engine::Color glow, const Element& picture,
                 const Element& info) {
  return Group(name, Glow(view, glow), Rays(520, glow).Opacity(0.8f),
               Group("CardTransform", picture)
                   .Size(kRevealedCard, kRevealed.y)
                   .CenterAt(kCenter)
                   .Bind(view.CardTransform),
               Column(kSmallGap, info)
                   .Named("InfoTransform")
                   .Width(kInfoWidth)
                   .Pivot(kCenter)
                   .CenterAt(kCenter)
                   .Bind(view.InfoTransform))
      .Size(kRevealed.x, kRevealed.y)
      .Bind(view.CardPanel);
}

Element Cell(RewardItemUI& view, const std::string& name, const Element& picture, const Element& below) {
  return Column(kCellGap,
                Group("CardTransform", picture).Size(kCell.x, kCellCard * 4 / 3).Bind(view.CardTransform),
                below)
      .Named(name)
      .Justify(Alignment::Start)
      .Size(kCell.x, kCell.y)
      .Bind(view.CardPanel);
}

Element Card(CardRewardItemUI& view, float width) {
  return Widget<PlayerCardUI>(width).CenterAt(kCenter).Bind(view.Card);
}

/// One wording wherever a card reward offers it: the short one, which the grid's narrow cells have room for.
Element AddToLineup(CardRewardItemUI& view, float width) {
  return TextButton("AddToArrange", kConfirm, "AddToArrangeShort", "icon/plus-bold")
      .Width(width)
      .OnClick(view, &CardRewardItemUI::AddToArrange)
      .Hidden()
      .Bind(view.AddToArrangeButton);
}

}  // namespace

Element Layout(CardRewardItemUI& view, bool animated) {
  if (!animated) {
    // The button keeps its place while hidden, so that the cards of a row stand level.
    const Element button =
        Group("ButtonPlace", AddToLineup(view, kCell.x).CenterAt(kCenter)).Size(kCell.x, kTouch);
    return Cell(view, "CardReward", Card(view, kCellCard), Column(kCellGap, Added(view, kNumber), button));
  }
  auto& shown = static_cast<CardRewardItemAnimatedUI&>(view);
  // A long name at its least reaches the card's level badge at a banner's size.
  const Element info = Column(kSmallGap, Label(kTitle).Named("Name").Bind(shown.Name),
                              Label(kHeading).Named("Description").Bind(shown.Description),
                              Added(view, kBigNumber), AddToLineup(view, 260));
  return Revealed(view, "CardRewardAnimated", kGold, Card(view, kRevealedCard), info);
}

Element Layout(CurrencyRewardItemUI& view, CurrencyType type, bool animated) {
  const std::string sprite = "currency/" + std::string(engine::EnumName(type));
  // The former total reads over the reveal's rays too: light words on a dark pill of their own.
  const Element caption = Caption(kBeforeWords, "RewardTotalBefore");
  const Element total = Label(kCaptionStrong).Named("CurrentAmount").Bind(view.CurrentAmount);
  if (!animated) {
    // The grid's cells are narrow: the former total goes under its words.
    return Cell(view, std::string(engine::EnumName(type)) + "Reward",
                Icon(sprite, kCellPicture).CenterAt(kCenter),
                Column(kSmallGap, Added(view, kNumber),
                       Column(0, caption, total).Named("Before").Padding({12, 4}).Background(kPill)));
  }
  const Element before = Row(kSmallGap, caption, total).Named("Before").Padding({14, 4}).Background(kPill);
  const engine::Color glow = type == CurrencyType::Gem ? kTurquoise : kGold;
  const Element info = Column(kSmallGap, Added(view, kHero), before);
  return Revealed(view, std::string(engine::EnumName(type)) + "RewardAnimated", glow,
                  Icon(sprite, kRevealedPicture).CenterAt(kCenter), info);
}

Element Layout(GameItemRewardItemUI& view, bool animated) {
  const float side = animated ? kRevealedPicture : kCellPicture;
  const Element pictures =
      Group("Pictures", Picture().Named("KitImage").Size(side).CenterAt(kCenter).Bind(view.KitImage),
            Picture().Named("LogoImage").Size(side).CenterAt(kCenter).Bind(view.LogoImage),
            Picture().Named("BallImage").Size(side * 0.8f).CenterAt(kCenter).Bind(view.BallImage))
          .Size(side)
          .CenterAt(kCenter);
  if (!animated) {
    return Cell(view, "GameItemReward", pictures,
                Column(kSmallGap, Added(view, kNumber), Label(kCaptionStrong).Named("Type").Bind(view.Type)));
  }
  auto& shown = static_cast<GameItemRewardItemAnimatedUI&>(view);
  const Element info =
      Column(kSmallGap, Label(kBanner).Named("Type").Bind(view.Type),
             Label(kLead).Named("Description").Bind(shown.Description), Added(view, kBigNumber));
  return Revealed(view, "GameItemRewardAnimated", kPurple, pictures, info);
}

void AddRewardTemplates(UIOption& catalogue) {
  UIOption::Templates& templates = catalogue.RewardTemplateCollection;
  templates.insert_or_assign("CardRewardAnimated", Widget<CardRewardItemAnimatedUI>(true));
  templates.insert_or_assign("CardReward", Widget<CardRewardItemUI>(false));
  templates.insert_or_assign("GameItemRewardAnimated", Widget<GameItemRewardItemAnimatedUI>(true));
  templates.insert_or_assign("GameItemReward", Widget<GameItemRewardItemUI>(false));
  for (const CurrencyType type :
       {CurrencyType::Coin, CurrencyType::Gem, CurrencyType::Xp, CurrencyType::Cup, CurrencyType::Ball}) {
    const std::string name(engine::EnumName(type));
    templates.insert_or_assign(name + "RewardAnimated", Widget<CurrencyRewardItemAnimatedUI>(type, true));
    templates.insert_or_assign(name + "Reward", Widget<CurrencyRewardItemUI>(type, false));
  }
}

}  // namespace screens
