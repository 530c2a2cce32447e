/*
 * Sells shop packs and club items, and puts on the items an account owns. Buy handles both store
 * payments, which come with a token, and prices paid from the wallet; a Ledger does the paying and
 * granting. A purchase with a token leaves a receipt holding its answer, so that the same request
 * can be repeated without buying twice. Checks come before payment, and a Refusal leaves the
 * account as it was stored.
 */
#include <nlohmann/json.hpp>

#include "server/api/endpoints.h"
#include "server/lookup.h"
#include "server/rules/ledger.h"
#include "server/rules/offers.h"

namespace server::api {
namespace {

constexpr std::size_t kLongestStoreToken = 2048;

const Json& ShopEntry(const Call& call, const std::string& sku) {
  const Json& shop = call.Key("shopData");
  // An entry without "active" is on sale; an entry switched off looks the same as an unknown one.
  if (!shop.contains(sku) || !shop.at(sku).value("active", true)) throw Refusal("sku_not_found", kNotFound);
  if (IsSoldOut(call, sku)) throw Refusal("Already purchased");
  return shop.at(sku);
}

void RequireIdleBoosters(const Call& call, const Bundle& bundle) {
  for (const std::string& key : bundle.booster) {
    // Point2x is refused while WinPrize2x runs, but WinPrize2x is not refused because of a running
    // Point2x.
    const bool is_included = key == "Point2x" && BoosterRuns(call, "WinPrize2x");
    if (is_included || BoosterRuns(call, key)) throw Refusal("Booster is active");
  }
}

/// The game never got the first answer: it is told the same again, with the totals of today.
Json RepeatedPurchase(const Call& call, const Receipt& receipt, const std::string& sku) {
  Json answer = Json::parse(receipt.answer);
  // A token is good for a repeat only by the same account and for the same sku. This reads the
  // "purchases" key of the answer that Buy stored, so the two have to keep the same shape.
  if (receipt.account_id != call.account.id || answer.at("purchases").at("sku") != sku) {
    throw Refusal("token_already_used");
  }
  RefreshTotals(call.account, answer["earn"]);
  return answer;
}

/// `kind` is the catalogue's list: "kit", "logo", "ball" or "skin".
const Json& CatalogueEntry(const Call& call, const std::string& kind, const std::string& id) {
  const Json& catalogue = call.Key("gameItemData");
  // An unknown kind gives null and so a 404, where at() alone would throw and end as a 500.
  const Json* entry = catalogue.contains(kind) ? FindEntry(catalogue.at(kind), "itemId", id) : nullptr;
  if (entry == nullptr) throw Refusal("item_not_found", kNotFound);
  return *entry;
}

// Items that cost nothing belong to everybody without being in the inventory.
bool Owns(const Account& account, const Json& entry) {
  return Price::Of(entry.at("cost")).amount == 0 || Contains(account.inventory, entry.get<ClubItem>());
}

}  // namespace

Json Buy(Call& call) {
  const std::string sku = call.in.Text("sku");
  const std::string token = call.in.TextOrEmpty("token", kLongestStoreToken);
  // Comes before the shop checks: a repeat of a purchase that sold the pack out would otherwise be
  // refused as already purchased. An empty token finds nothing, since Buy saves receipts only for
  // tokens that have text.
  if (const auto receipt = call.world.store.FindReceipt(token)) return RepeatedPurchase(call, *receipt, sku);

  const Json& entry = ShopEntry(call, sku);
  const Price price = Price::Of(entry.at("cost"));
  const Bundle bundle = entry.at("earn");
  // Refuses both mismatches: a Rial price without a token, and a wallet price with one.
  if ((price.currency == "Rial") == token.empty()) throw Refusal("token_not_valid_for_sku");
  RequireIdleBoosters(call, bundle);

  Ledger ledger(call);
  ledger.RequireFunds(price);
  // An offer that ran out while the store took the money still buys its pack, only not its player.
  if (call.in.Has("offer_id")) ledger.Feature(TakeOffer(call, call.in.Int("offer_id"), sku));
  // The price is paid first, so that what was earned counts up from what was left. Games apply the
  // cost last, so its entries have to carry the last totals.
  Json cost = ledger.Pay(price);
  const Json earn = ledger.Grant(bundle, Loose::Apart);
  RefreshTotals(call.account, cost);
  const Purchase& purchase = call.account.purchases.emplace_back(
      Purchase{std::to_string(call.world.store.NextId()), sku, price.amount, DateText(call.now), token});

  Json answer{{"cost", cost}, {"purchases", purchase}, {"earn", earn}};
  // Written in the same transaction as the account, so the receipt and the goods are kept together
  // or not at all.
  if (!token.empty()) call.world.store.SaveReceipt(token, {call.account.id, answer.dump()});
  return answer;
}

Json ChangeOffer(Call& call) {
  ChangeFeaturedPlayer(call);
  return OffersView(call);
}

Json BuyClubItems(Call& call) {
  if (!call.in.Tree().is_array() || call.in.Tree().empty()) throw Refusal("no_items");
  Bundle bundle;
  Price total;
  for (const Json& wish : call.in.Tree()) {
    const Json& entry = CatalogueEntry(call, Fields(wish).Text("type"), Fields(wish).Text("item_id"));
    const Price price = Price::Of(entry.at("cost"));
    // The bundle is checked too, so the same item listed twice in one order is refused. Free items
    // stop here as already owned.
    if (Owns(call.account, entry) || Contains(bundle.gameItem, entry.get<ClubItem>())) {
      throw Refusal("item_already_owned");
    }
    const bool is_payable = price.amount > 0 && (price.currency == "Coin" || price.currency == "Gem");
    if (!is_payable || !entry.value("is_active", true)) throw Refusal("item_not_for_sale");
    // The answer has room for one payment.
    if (total.amount > 0 && total.currency != price.currency) throw Refusal("mixed_currencies");
    // Two items at 300 and 200 Coin make one payment of 500 Coin. A Gem item after them is refused
    // above, before anything is paid.
    total = {price.currency, total.amount + price.amount};
    bundle.gameItem.push_back(entry);
  }
  Ledger ledger(call);
  // The total has one currency, so its payment is the first entry.
  const Json cost = ledger.Pay(total).at(0);
  return {{"cost", cost}, {"earn", ledger.Grant(bundle, Loose::Apart)}};
}

Json SelectClubItems(Call& call) {
  const Fields items = call.in.Object("items");
  Json selected = Json::array();
  // Returns what to wear: the current item if the field is absent, else the requested one. Sending
  // the worn item again skips the ownership check, so it passes even if the catalogue no longer
  // lists it.
  const auto select = [&](const char* field, const char* kind, const char* type, const std::string& worn) {
    if (!items.Has(field)) return worn;
    std::string id = items.Text(field);
    if (id != worn && !Owns(call.account, CatalogueEntry(call, kind, id))) throw Refusal("item_not_owned");
    selected.push_back({{"type", type}, {"item_id", id}});
    return id;
  };
  Team& team = call.account.team;
  team.home_kit = select("kit1", "kit", "Kit1", team.home_kit);
  team.away_kit = select("kit2", "kit", "Kit2", team.away_kit);
  // The team stores its logo as a number, while the catalogue and the request use text. A logo id
  // that does not start with a number makes stoi throw.
  team.logo_id = std::stoi(select("logo", "logo", "Logo", std::to_string(team.logo_id)));
  team.ball = select("ball", "ball", "Ball", team.ball);
  return selected;
}

}  // namespace server::api
