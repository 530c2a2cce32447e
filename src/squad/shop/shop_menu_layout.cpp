#include <algorithm>
#include <utility>

#include "engine/ui/controls/scroll_view.h"
#include "shell/settings/feedback_popup.h"
#include "shell/theme/parts.h"
#include "shell/widgets/tabs.h"
#include "squad/shop/shop_menu.h"
#include "squad/tab_bar.h"

namespace screens {
using namespace ui;
using namespace theme;
using model::ShopSku;

namespace {

constexpr float kCardWidth = 230;
constexpr float kCardHeight = 440;
constexpr float kPicture = 170;
constexpr float kBoosterPicture = 200;

const BoxStyle& CardStyle(ShopSku sku) {
  const std::string name(engine::EnumName(sku));
  if (name.find("Bundle") != std::string::npos) return kPurpleCard;
  if (name.find("Booster") != std::string::npos) return kTealCard;
  if (name.find("Gem") != std::string::npos) return kCard;
  if (name.find("Coin") != std::string::npos) return kGreenCard;
  return kGoldCard;
}

std::string CurrencySprite(ShopSku sku) {
  const std::string name(engine::EnumName(sku));
  return name.find("Coin") != std::string::npos ? "currency/Coin" : "currency/Gem";
}

Element Section(ShopMenu& menu, std::string name, const std::string& title_key,
                const std::vector<ShopSku>& skus, engine::Node*& anchor) {
  std::vector<Element> cards;
  for (ShopSku sku : skus) cards.push_back(Widget<ShopItemUI>(sku).Bind(menu.ShopItemCollection));
  // Room above the cards for the tags that stand out of their corners.
  return Column(kWideGap, Caption(kHeading, title_key).Named("Heading"),
                Linear(0, kGap).Named("Cards").Children(cards))
      // Over the section's first card, where a Persian reader starts.
      .Align(Alignment::Start)
      .Named(std::move(name))
      .Padding({kGap, kSmallGap})
      .Bind(anchor);
}

}  // namespace

Element Layout(ShopItemUI& card, ShopSku sku) {
  card.Sku = sku;
  // A pack's countdown stands where a currency card shows its amount: a card has only one of them. A
  // booster has neither: its picture, larger, stands in the middle of the room they leave.
  const bool booster = std::string(engine::EnumName(sku)).find("Booster") != std::string::npos;
  const Element picture =
      Picture().Size(booster ? kBoosterPicture : kPicture).Named("ItemPicture").Bind(card.ItemPicture);
  const Element face =
      Column(kSmallGap, Label(kSubheading).Named("Title").Bind(card.Title),
             booster ? Spacer() : Spacer().Hidden(), picture,
             Amount(CurrencySprite(sku)).Named("Earn").Bind(card.EarnRow).Bind(card.Earn),
             Pill("icon/timer-fill", kCountdown).Named("Timer").Bind(card.Timer).Bind(card.TimerText),
             Spacer(),
             ButtonFace("Buy", KeyOn(CardStyle(sku)))
                 .Justify(Alignment::Center)
                 .Children(Label(kNumber).Named("Price").Bind(card.Price))
                 .Width(kCardWidth - 2 * kGap)
                 .OnClick(card, &ShopItemUI::Shop))
          .Padding({kGap, kWideGap, kGap, kGap})
          .Fill();
  return Group(std::string(engine::EnumName(sku)),
               Panel(kSelection).Named("Highlight").Stretch().Bind(card.Highlight), face,
               Row(0, Label(kTag).Named("TagText").Bind(card.TagText))
                   .Named("Tag")
                   .Padding({12, 4})
                   .Background(kBadge)
                   .Anchor(kTopRight, -6, 18)
                   .Bind(card.Tag))
      .Size(kCardWidth, kCardHeight)
      .Background(CardStyle(sku));
}

Element Layout(ShopMenu& menu) {
  const Element strip =
      Row(kWideGap, Element().Named("StripStart").Bind(menu.StripStart),
          Section(menu, "OfferPosition", "ShopOffers",
                  {ShopSku::StarterPack, ShopSku::ForYouPack, ShopSku::BestPack, ShopSku::KingsPack},
                  menu.OfferPosition),
          Section(menu, "PackPosition", "ShopPacks",
                  {ShopSku::CommonPack, ShopSku::RarePack, ShopSku::EpicPack, ShopSku::LegendaryPack,
                   ShopSku::ChampionsPack},
                  menu.PackPosition),
          Section(menu, "BundlePosition", "ShopBundles",
                  {ShopSku::IRIBundle, ShopSku::PERBundle, ShopSku::ESTBundle, ShopSku::BVBBundle},
                  menu.BundlePosition),
          Section(menu, "GemPosition", "ShopGems",
                  {ShopSku::Gem1, ShopSku::Gem2, ShopSku::Gem3, ShopSku::Gem4, ShopSku::Gem5, ShopSku::Gem6},
                  menu.GemPosition),
          Section(menu, "CoinPosition", "ShopCoins",
                  {ShopSku::Coin1, ShopSku::Coin2, ShopSku::Coin3, ShopSku::Coin4}, menu.CoinPosition),
          Section(menu, "BoosterPosition", "ShopBoosters",
                  {ShopSku::Booster2x, ShopSku::Booster2xPoint, ShopSku::BoosterBasket, ShopSku::BoosterBoom},
                  menu.BoosterPosition),
          Element().Named("StripEnd").Bind(menu.StripEnd))
          .Named("ShopPanel")
          .Bind(menu.ShopPanel);
  // Narrower and closer than the usual tabs, so that at 16:9 the five fit beside the title at its full size
  // and both counters.
  const auto tab = [](const char* name, const std::string& key) {
    constexpr float kTabWidth = 132;
    constexpr float kTabPadding = 8;
    return Tab(name, key).Width(kTabWidth).Padding({kTabPadding, 0, kTabPadding, kTabOff.bevel});
  };
  const Element tabs =
      Widget<TabGroupUI>(Row(6, tab("Offer", "ShopOffers"), tab("Bundle", "ShopBundles"),
                             tab("Gem", "ShopGems"), tab("Coin", "ShopCoins"), tab("Booster", "ShopBoosters"))
                             .With<OneLabelSize>())
          .Named("TabGroup")
          .Bind(menu.TabGroup);
  // The counters keep apart from the tabs, so that the last tab does not read as one of them.
  const Element bar = Row(kGap, tabs,
                          Row(kSmallGap, Pill("currency/Gem", kNumber).Bind(menu.Gems),
                              Pill("currency/Coin", kNumber).Bind(menu.Coins)));
  return Page(
             "ShopMenu", "ShopTitle", [&menu] { menu.Close(); }, bar,
             ScrollRow(strip).Named("ShopScroll").Do([&menu](engine::Node& node) {
               menu.View = node.Get<ui::ScrollView>();
             }))
      // The bar is full: the button stands below it, above the sections' titles.
      .Children(FeedbackButton(model::Categories::Shop)
                    .CenterAt(kTopLeft, kMargin + kTouch / 2, -(kTopBarHeight + kGap + kTouch / 2)));
}

namespace {

/// The right edge of the cards of the strip's first and last shown sections.
std::pair<const engine::Node*, const engine::Node*> EndSections(const ShopMenu& menu) {
  const engine::Node* first = nullptr;
  const engine::Node* last = nullptr;
  for (const engine::Node* section : menu.ShopPanel->Children()) {
    if (!section->ActiveSelf() || !section->FindChild("Cards")) continue;
    if (!first) first = section;
    last = section;
  }
  return {first, last};
}

float CardsEdge(const engine::Node& section) { return section.FindChild("Cards")->CanvasBounds().max.x; }

}  // namespace

void FitStripEnd(ShopMenu& menu) {
  if (!menu.StripStart || !menu.StripEnd || !menu.View || !menu.ShopPanel) return;
  // Every section, the first and the last too, is brought to the same place: its cards' right edge inside
  // the view's soft edge. The room before the first lets it stand there at the strip's start; the room after
  // the last lets it stand there at the strip's end, so that no card of the section before it shows beside
  // it, away from its own title.
  menu.StripStart->SetWidth(0);
  menu.StripEnd->SetWidth(0);
  ui::Rebuild(menu.View->node());
  const auto [first, last] = EndSections(menu);
  if (!first) return;
  const float place = menu.View->node().CanvasBounds().max.x - menu.View->SoftEdge();
  // The content moves right as the offset grows: where each would stand at the strip's start and its end.
  const float offset = menu.View->Offset();
  const float before = CardsEdge(*first) - offset - place;
  menu.StripStart->SetWidth(std::max(0.0f, before));
  ui::Rebuild(menu.View->node());
  // The strip's end is past its start by the range; a strip shorter than the view has none.
  const float end = CardsEdge(*last) - menu.View->Offset() + menu.View->Range();
  menu.StripEnd->SetWidth(std::max(0.0f, place - end));
  ui::Rebuild(menu.View->node());
  // A last section wider than the view shows its far cards at the right edge: there the room only grows so
  // far that none is cut.
  const float right = menu.View->node().CanvasBounds().max.x - (menu.View->Range() - menu.View->Offset());
  float more = 0;
  for (const ShopItemUI* card : menu.ShopItemCollection) {
    if (!card->ActiveInHierarchy()) continue;
    const engine::Bounds edge = card->node().CanvasBounds();
    if (edge.min.x < right - 1 && edge.max.x > right + 1)
      more = std::max(more, right - edge.min.x + kSmallGap);
  }
  if (more <= 0) return;
  menu.StripEnd->SetWidth(menu.StripEnd->Size().x + more);
  ui::Rebuild(menu.View->node());
}

}  // namespace screens
