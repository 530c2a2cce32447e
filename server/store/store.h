/// What the backend keeps on disk: accounts, tokens, receipts, and the outbox that stands for a mail server.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/local_server.h"
#include "server/store/account.h"
#include "server/store/database.h"

namespace server {

enum class TokenKind : std::uint8_t { Access, Refresh };

/// A store purchase that has been credited.
struct Receipt {
  std::string account_id;
  /// The JSON text that the purchase was answered with.
  std::string answer;
};

class Store {
 public:
  /// Without a folder nothing is kept and no mail can be sent. Without `durable`, a commit does not wait for
  /// the disk.
  Store(const std::filesystem::path& folder, bool durable);

  Transaction Begin() { return Transaction(database_); }
  /// Unique over accounts, cards, seasons, offers and prizes, so that one user's id means nothing to another.
  int NextId();

  std::optional<Account> AccountById(const std::string& id);
  /// Ignores case, as does the next.
  std::optional<Account> AccountByName(const std::string& username);
  std::optional<Account> AccountByEmail(const std::string& email);
  std::optional<Account> NewestAccount();
  void Save(const Account& account);

  /// Also renews a token that is already known.
  void SaveToken(const std::string& token, TokenKind kind, const std::string& account_id, UnixTime expires);
  std::optional<Account> AccountByToken(const std::string& token, TokenKind kind, UnixTime now);
  void DropExpiredTokens(UnixTime now);
  void DropTokens(TokenKind kind);
  void DropTokensOf(const std::string& account_id);

  std::optional<Receipt> FindReceipt(const std::string& token);
  void SaveReceipt(const std::string& token, const Receipt& receipt);

  int GiftUses(const std::string& code);
  bool HasUsedGift(const std::string& code, const std::string& account_id);
  void UseGift(const std::string& code, const std::string& account_id);

  void SaveReport(const std::string& reporter, const std::string& reported, int category,
                  const std::string& message);

  void Send(const Mail& mail) const;
  [[nodiscard]] std::vector<Mail> Outbox() const;

 private:
  std::optional<Account> LoadAccount(const char* sql, Database::Parameters parameters);
  int Number(const char* sql, Database::Parameters parameters = {});

  std::filesystem::path outbox_;
  Database database_;
};

}  // namespace server
