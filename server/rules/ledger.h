/// Credits and debits an account, and writes the entries by which a game follows suit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "server/api/call.h"

namespace server {

/// What becomes of the part of a reward that is not a pack.
enum class Loose : std::uint8_t {
  /// Index -1, ahead of the packs: a game that applies the packs once more must end on the last totals.
  Apart,
  /// One more pack, for the screens that apply nothing but packs.
  Wrapped,
};

struct Price {
  std::string currency;
  int amount = 0;

  static Price Of(const Json& cost);
};

/// Every entry carries the running total, so a game must apply them in order.
class Ledger {
 public:
  explicit Ledger(Session& session);
  ~Ledger();
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  /// The next stack of that player's rarity that a pack holds is that player.
  void Feature(const std::string& player_id) { featured_ = player_id; }
  /// Where challenge points and quest points go.
  void CountTowards(EventProgress* carnival, EventProgress* quest);

  /// Gives the entries, as does the next.
  Json Grant(const Bundle& bundle, Loose loose);
  /// Refuses when the account is short.
  Json Pay(const Price& price);
  void RequireFunds(const Price& price) const;

 private:
  Json& Write(const char* type, int amount, int total);
  void GrantLoose(const Bundle& bundle);
  void GrantCurrency(const char* type, int& total, int amount);
  void GrantPoints(const Bundle& bundle);
  void GrantCards(const std::string& player_id, int count);
  void GrantItem(const ClubItem& item);
  void GrantBooster(const std::string& key);
  void OpenPack(const std::string& name);
  void DealStacks(const Json& contents, const char* rarity);

  Session& session_;
  std::unique_ptr<Json> entries_;
  int index_ = -1;
  std::string pack_name_;
  std::string featured_;
  EventProgress* carnival_ = nullptr;
  EventProgress* quest_ = nullptr;
};

/// The account's card of that player, made when it has none.
Card& CardOf(Session& session, const std::string& player_id);
bool BoosterRuns(const Session& session, const std::string& key);
/// Brings the totals of entries that were written earlier up to date.
void RefreshTotals(const Account& account, Json& entries);

}  // namespace server
