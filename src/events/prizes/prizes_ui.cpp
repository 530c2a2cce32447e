/*
 * Fills the reward views from an EarnShopClass bundle. PrizesUI shows the bundle's parts side by
 * side: it hides its groups, then turns on those that have something to show, with packs and cards
 * first merged by name through CountPacks and CountCards. SinglePrizeUi picks a single part by a
 * fixed priority. Widgets are checked for null before use, so a layout may leave some of them out.
 */
#include "events/prizes/prizes_ui.h"

#include <algorithm>
#include <array>

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/meta_handler.h"
#include "model/player/player_class.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/ui_handler.h"

namespace screens {

namespace {

// A value of 5 reads "+5", or "5" without the sign. The plus is put before any value, so callers
// pass positive amounts.
std::string Signed(int value, bool without_sign) { return (without_sign ? "" : "+") + std::to_string(value); }

std::string Times(int value, bool without_sign) { return (without_sign ? "" : "×") + std::to_string(value); }

// Zero and negative amounts hide the group and leave its text as it was.
void ShowAmount(engine::Node* group, ui::Text* text, int value, bool without_sign) {
  if (!group) return;
  group->SetActive(value > 0);
  if (value > 0 && text) text->SetText(Signed(value, without_sign));
}

void SetPicture(ui::Image* image, engine::ImagePtr sprite) {
  if (image) image->SetSprite(std::move(sprite));
}

/// The portrait of a player of the static data; null for an id that names none.
engine::ImagePtr Portrait(const std::string& player_id) {
  const auto player = model::Meta().PlayerDataControl.GetPlayer(player_id);
  return player ? Catalogue().GetPlayerPicture(*player) : nullptr;
}

}  // namespace

// The search runs over the names already counted, which keeps the order of first appearance: gold,
// silver, gold gives gold 2 and silver 1.
std::vector<PrizeCount> CountPacks(const std::vector<std::string>& packs) {
  std::vector<PrizeCount> counts;
  for (const std::string& name : packs) {
    const auto found = std::ranges::find(counts, name, &PrizeCount::name);
    if (found == counts.end())
      counts.push_back({name, 1});
    else
      ++found->count;
  }
  return counts;
}

// A repeated player's number is replaced, not added: p1 with 2, p2 with 1, then p1 with 5 gives p1
// 5 and p2 1.
std::vector<PrizeCount> CountCards(const std::vector<model::EarnCardResponse>& cards) {
  std::vector<PrizeCount> counts;
  for (const model::EarnCardResponse& card : cards) {
    const auto found = std::ranges::find(counts, card.player_id, &PrizeCount::name);
    if (found == counts.end())
      counts.push_back({card.player_id, card.number});
    else
      found->count = card.number;
  }
  return counts;
}

void PrizesUI::Init(const model::EarnShopClass* bundle) {
  // Hiding comes first, so a view that is used again shows nothing of its previous bundle.
  for (engine::Node* group : {Point, CPoint, QPoint, Gem, Coin, Pack1, Pack2, Card1, Card2})
    if (group) group->SetActive(false);
  if (!bundle) return;
  ShowAmount(Point, PointText, bundle->point, WithoutSign);
  ShowAmount(CPoint, CPointText, bundle->cPoint, WithoutSign);
  ShowAmount(QPoint, QPointText, bundle->qPoint, WithoutSign);
  ShowAmount(Gem, GemText, bundle->gem, WithoutSign);
  ShowAmount(Coin, CoinText, bundle->coin, WithoutSign);

  const std::vector<PrizeCount> packs = CountPacks(bundle->pack);
  // The three arrays run in parallel: one index selects the group, picture and text of the same
  // entry.
  const std::array<engine::Node*, 2> pack_groups{Pack1, Pack2};
  const std::array<ui::Image*, 2> pack_images{Pack1Image, Pack2Image};
  const std::array<ui::Text*, 2> pack_texts{Pack1Text, Pack2Text};
  // Distinct packs beyond the second are not shown. An absent group skips its pack; the pack does
  // not move to the next group.
  for (std::size_t i = 0; i < pack_groups.size() && i < packs.size(); ++i) {
    if (!pack_groups[i]) continue;
    SetPicture(pack_images[i], Catalogue().GetShopItemPicture(packs[i].name));
    if (pack_texts[i]) pack_texts[i]->SetText(Times(packs[i].count, WithoutSign));
    pack_groups[i]->SetActive(true);
  }

  // A card whose player the static data does not know is passed over rather than drawn without a face.
  std::vector<PrizeCount> cards = CountCards(bundle->card);
  // Removed before the groups are handed out, so an unknown player takes up no place: unknown, A,
  // B puts A in Card1 and B in Card2.
  std::erase_if(cards,
                [](const PrizeCount& card) { return !model::Meta().PlayerDataControl.GetPlayer(card.name); });
  const std::array<engine::Node*, 2> card_groups{Card1, Card2};
  const std::array<ui::Image*, 2> card_images{Card1Image, Card2Image};
  const std::array<ui::Text*, 2> card_texts{Card1Text, Card2Text};
  for (std::size_t i = 0; i < card_groups.size() && i < cards.size(); ++i) {
    if (!card_groups[i]) continue;
    SetPicture(card_images[i], Portrait(cards[i].name));
    if (card_texts[i]) card_texts[i]->SetText(Times(cards[i].count, WithoutSign));
    card_groups[i]->SetActive(true);
  }
  node().SetActive(true);
}

// Coins come before gems, gems before packs, packs before cards: 100 coins with 5 gems shows
// "+100" alone. For cards, the first one decides, and it needs a portrait.
void SinglePrizeUi::Init(const model::EarnShopClass& bundle, bool without_sign) {
  ui::Image* shown = nullptr;
  std::string text;
  if (bundle.coin > 0) {
    shown = Coin;
    text = Signed(bundle.coin, without_sign);
  } else if (bundle.gem > 0) {
    shown = Gem;
    text = Signed(bundle.gem, without_sign);
  } else if (!bundle.pack.empty()) {
    shown = Pack;
    SetPicture(Pack, Catalogue().GetShopItemPicture(bundle.FirstPack()));
    text = Times(bundle.PackCount(), without_sign);
  } else if (!bundle.card.empty() && Portrait(bundle.card.front().player_id)) {
    shown = Card;
    SetPicture(Card, Portrait(bundle.card.front().player_id));
    text = Times(bundle.card.front().number, without_sign);
  } else {
    return;
  }
  if (value) value->SetText(text);
  // Comparing with the chosen picture shows that one and hides the other three, whatever an
  // earlier call had left visible.
  for (ui::Image* icon : {Coin, Gem, Pack, Card})
    if (icon) icon->node().SetActive(icon == shown);
}

}  // namespace screens
