/*
 * Keeps one round of offers in the account and derives the offers themselves from it and the rules
 * whenever they are viewed or taken. TakeOffer looks an offer up in the same view the user gets,
 * so what the view leaves out cannot be taken.
 */
#include "server/rules/offers.h"

#include <nlohmann/json.hpp>

#include "server/lookup.h"

namespace server {
namespace {

/// An offer's id is its round's followed by one digit.
constexpr int kIdsPerRound = 10;

/// Not the one featured so far, and one the user lacks as long as there is any.
std::string DrawStar(Session& session) {
  // Two lists are filled in one pass, so that a user who has the other stars already still gets
  // one of them.
  std::vector<std::string> stars;
  std::vector<std::string> lacking;
  for (const Player& player : session.world.roster.All()) {
    if (player.rarity != "Str" || player.id == session.account.offers.player_id) continue;
    stars.push_back(player.id);
    if (FindBy(session.account.cards, &Card::player_id, player.id) == nullptr) lacking.push_back(player.id);
  }
  return session.world.random.Draw(lacking.empty() ? stars : lacking);
}

}  // namespace

void RenewOffers(Session& session) {
  if (session.account.offers.period.Holds(session.now)) return;
  const UnixTime length = session.Rule("offers").at("hours").get<UnixTime>() * kHour;
  // The star is drawn while the old round is still in place, so the same player is not featured
  // twice running. Replacing the whole record also clears the change and the bought packs.
  session.account.offers = {.id = session.world.store.NextId(),
                            .period = {session.now, session.now + length},
                            .player_id = DrawStar(session)};
}

void ChangeFeaturedPlayer(Session& session) {
  OfferRound& round = session.account.offers;
  // Tests and sets the mark in one step; the round's id, period and bought packs stay.
  if (std::exchange(round.changed, true)) throw Refusal("offer_already_changed");
  round.player_id = DrawStar(session);
}

std::string TakeOffer(Session& session, int offer_id, const std::string& sku) {
  const Json offers = OffersView(session);
  const Json* offer = FindEntry(offers, "Id", offer_id);
  // Id and sku must both match.
  if (offer == nullptr || offer->at("Sku") != sku) return "";
  session.account.offers.bought.push_back(sku);
  return session.account.offers.player_id;
}

bool IsSoldOut(const Session& session, const std::string& sku) {
  const Json& shop = session.Key("shopData");
  // An entry without "oneTimePurchase" can be bought again and again.
  return shop.contains(sku) && shop.at(sku).value("oneTimePurchase", false) &&
         FindBy(session.account.purchases, &Purchase::sku, sku) != nullptr;
}

Json OffersView(const Session& session) {
  const OfferRound& round = session.account.offers;
  Json offers = Json::array();
  for (int id = round.id * kIdsPerRound; const std::string sku : session.Rule("offers").at("packs")) {
    // Counts skipped packs too, so ids do not shift: round 7 has 71, 72 and 73, and 72 stays 72
    // once 71 is bought.
    ++id;
    if (Contains(round.bought, sku) || IsSoldOut(session, sku)) continue;
    offers.push_back({{"Id", id},
                      {"StartUnix", round.period.start},
                      {"EndUnix", round.period.end},
                      {"Sku", sku},
                      {"items", Json::array({Json{{"player_id", round.player_id}}})}});
  }
  return offers;
}

}  // namespace server
