/*
 * Changes the account's wallet, cards, items and boosters, and writes a JSON entry for what it
 * credits or debits. Grant and Pay gather entries in one shared list, which they hand over and
 * leave empty for the next call. Packs are resolved by the user's level into amounts and card
 * stacks, then go through the same granting methods as loose rewards. The pack index and name are
 * kept in the ledger while Grant runs, so that Write can stamp them on each entry.
 */
#include "server/rules/ledger.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "server/lookup.h"
#include "server/rules/leagues.h"

namespace server {
namespace {

const Json& ContentsAt(const Json& bands, int level) {
  // Both ends of a band belong to it. A level outside the bands gets the last one, so the list
  // must not be empty.
  for (const Json& band : bands) {
    if (band.at("from") <= level && level <= band.at("to")) return band.at("earn");
  }
  return bands.back().at("earn");
}

/// The list holds one amount, or the smallest and the largest.
int DrawAmount(const Json& contents, const char* key, Random& random) {
  const auto ends = contents.value(key, std::vector<int>{});
  // [100, 200] draws between the two, while [50] has the same first and last element and gives 50.
  return ends.empty() ? 0 : random.Between(ends.front(), ends.back());
}

}  // namespace

// A currency other than "Coin" and "Gem", such as the default here, passes RequireFunds and leaves
// Pay with no entries.
Price Price::Of(const Json& cost) { return {cost.value("currency", "Rial"), cost.value("price", 0)}; }

Ledger::Ledger(Session& session) : session_(session), entries_(std::make_unique<Json>(Json::array())) {}

// Defined here because deleting the entries needs the complete JSON type.
Ledger::~Ledger() = default;

// The ledger keeps the pointers, so both records must stay in place until the granting is done.
// Points for a null one are dropped without an entry.
void Ledger::CountTowards(EventProgress* carnival, EventProgress* quest) {
  carnival_ = carnival;
  quest_ = quest;
}

// Packs are numbered from 0. With two packs, loose rewards get index -1 when Apart and index 2,
// with an empty name, when Wrapped.
Json Ledger::Grant(const Bundle& bundle, Loose loose) {
  if (loose == Loose::Apart) GrantLoose(bundle);
  for (const std::string& name : bundle.pack) {
    ++index_;
    pack_name_ = name;
    OpenPack(name);
  }
  ++index_;
  pack_name_.clear();
  if (loose == Loose::Wrapped) GrantLoose(bundle);
  index_ = -1;
  return std::exchange(*entries_, Json::array());
}

void Ledger::RequireFunds(const Price& price) const {
  const Wallet& wallet = session_.account.wallet;
  if (price.currency == "Coin" && wallet.coin < price.amount) throw Refusal("Not enough coin");
  if (price.currency == "Gem" && wallet.gem < price.amount) throw Refusal("Not enough gem");
}

Json Ledger::Pay(const Price& price) {
  // Comes before any change, so a refused payment leaves the wallet as it was.
  RequireFunds(price);
  Wallet& wallet = session_.account.wallet;
  // The amount is written as a positive number and the total after the deduction: 100 coins less a
  // price of 30 give 30 and 70.
  if (price.currency == "Coin") Write("Coin", price.amount, wallet.coin -= price.amount);
  if (price.currency == "Gem") Write("Gem", price.amount, wallet.gem -= price.amount);
  return std::exchange(*entries_, Json::array());
}

// The reference points into the list and may dangle after the next Write, so callers add their
// extra data at once.
Json& Ledger::Write(const char* type, int amount, int total) {
  return entries_->emplace_back(Json{
      {"index", index_}, {"name", pack_name_}, {"type", type}, {"amount", amount}, {"current_value", total}});
}

void Ledger::GrantLoose(const Bundle& bundle) {
  GrantCurrency("Coin", session_.account.wallet.coin, bundle.coin);
  GrantCurrency("Gem", session_.account.wallet.gem, bundle.gem);
  for (const CardStack& stack : bundle.card) GrantCards(stack.player_id, stack.number);
  for (const ClubItem& item : bundle.gameItem) GrantItem(item);
  for (const std::string& key : bundle.booster) GrantBooster(key);
  GrantPoints(bundle);
}

void Ledger::GrantCurrency(const char* type, int& total, int amount) {
  if (amount > 0) Write(type, amount, total += amount);
}

void Ledger::GrantPoints(const Bundle& bundle) {
  // Stars get no entry: games add their own, from the prize they were promised.
  AddStars(session_.account, bundle.point);
  if (bundle.cPoint > 0 && carnival_ != nullptr) {
    Write("CPoint", bundle.cPoint,
          carnival_->points += bundle.cPoint)["extra_data"] = {{"challenge_id", carnival_->id}};
  }
  if (bundle.qPoint > 0 && quest_ != nullptr) {
    Write("QPoint", bundle.qPoint,
          quest_->points += bundle.qPoint)["extra_data"] = {{"quest_id", quest_->id}};
  }
}

void Ledger::GrantCards(const std::string& player_id, int count) {
  // Has to be asked before CardOf, which adds the missing card.
  const bool is_new = FindBy(session_.account.cards, &Card::player_id, player_id) == nullptr;
  Card& card = CardOf(session_, player_id);
  Write("Card", count, card.card += count)["extra_data"] = {
      {"player_id", player_id}, {"pk", card.id}, {"is_new", is_new}};
}

void Ledger::GrantItem(const ClubItem& item) {
  // An item the user already has is not stored twice, but still gets its entry.
  if (!Contains(session_.account.inventory, item)) session_.account.inventory.push_back(item);
  Write("GameItem", 1, 1)["game_item_data"] = {{"type", item.type}, {"item_id", item.itemId}};
}

void Ledger::GrantBooster(const std::string& key) {
  const Json* description = FindEntry(session_.Key("boosterData"), "key", key);
  if (description == nullptr) throw std::out_of_range("no booster " + key);
  const Booster booster{std::to_string(session_.world.store.NextId()), key, session_.now,
                        session_.now + description->at("duration").get<UnixTime>()};
  session_.account.boosters.push_back(booster);
  Write("Booster", 1, 1)["extra_data"] = {{"booster", booster}};
}

void Ledger::OpenPack(const std::string& name) {
  const Json& contents = ContentsAt(session_.Key(name), session_.account.wallet.level);
  Random& random = session_.world.random;
  // No points are passed on, so a pack gives neither stars nor event points. The cards follow,
  // rarity by rarity.
  GrantLoose({.gameItem = contents.value("gameItem", std::vector<ClubItem>{}),
              .coin = DrawAmount(contents, "coin", random),
              .gem = DrawAmount(contents, "gem", random)});
  for (const char* rarity : {"Rki", "Pro", "Str"}) DealStacks(contents, rarity);
}

void Ledger::DealStacks(const Json& contents, const char* rarity) {
  std::vector<std::string> owned;
  std::vector<std::string> unowned;
  std::string featured;
  for (const Player& player : session_.world.roster.All()) {
    if (player.rarity != rarity) continue;
    // The featured player is kept out of both pools and forgotten by the ledger, so later packs
    // draw freely.
    if (player.id == featured_) {
      featured = std::exchange(featured_, "");
    } else {
      (FindBy(session_.account.cards, &Card::player_id, player.id) ? owned : unowned).push_back(player.id);
    }
  }
  Random& random = session_.world.random;
  const double new_chance = contents.value("newPlayerChance", Json::object()).value(rarity, 0.0);
  for (const int count : contents.value(rarity, std::vector<int>{})) {
    // An empty pool leaves no choice, and no random number is used. Otherwise, with a chance of
    // 0.25, a fraction of 0.1 picks a player the user lacks and 0.6 an owned one.
    const bool is_new = owned.empty() || (!unowned.empty() && random.Fraction() < new_chance);
    std::vector<std::string>& pool = is_new ? unowned : owned;
    if (count <= 0 || pool.empty()) continue;
    GrantCards(featured.empty() ? random.Draw(pool) : std::exchange(featured, ""), count);
  }
}

// Refuses a player that the roster lacks. The reference holds only until another card is added,
// which may move the list.
Card& CardOf(Session& session, const std::string& player_id) {
  if (Card* card = FindBy(session.account.cards, &Card::player_id, player_id)) return *card;
  if (session.world.roster.Find(player_id) == nullptr) throw Refusal("player_not_found", kNotFound);
  return session.account.cards.emplace_back(Card{std::to_string(session.world.store.NextId()), player_id});
}

bool BoosterRuns(const Session& session, const std::string& key) {
  return std::ranges::any_of(session.account.boosters, [&](const Booster& booster) {
    // A booster is over at the very second it expires, as in CatchUp.
    return booster.booster_key == key && booster.expires_at > session.now;
  });
}

// Entries keep the total of the moment they were written, which a later grant or payment outdates.
// Other types keep theirs, as does a card no longer found.
void RefreshTotals(const Account& account, Json& entries) {
  for (Json& entry : entries) {
    if (entry.at("type") == "Coin") entry["current_value"] = account.wallet.coin;
    if (entry.at("type") == "Gem") entry["current_value"] = account.wallet.gem;
    if (entry.at("type") != "Card") continue;
    const std::string id = entry.at("extra_data").at("pk");
    if (const Card* card = FindBy(account.cards, &Card::id, id)) entry["current_value"] = card->card;
  }
}

}  // namespace server
