/*
 * Keeps accounts and what belongs to them in SQLite, and appends mail to a text file beside it. An
 * account is stored whole as JSON in the state column; the other columns of its row serve to find
 * it and keep it unique. Account lookups go through LoadAccount and counters through Number, both
 * on top of Database::Run. Methods here open no transaction themselves, so a caller who needs
 * several steps to hold together wraps them in Begin and Commit.
 */
#include "server/store/store.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "server/store/secrets.h"

namespace server {
namespace {

// Runs at each start, so each statement must leave existing data alone: the sequence row is
// inserted only once, and the first id handed out is 100001. A changed column list here does not
// alter a table that already exists.
constexpr const char* kSchema = R"sql(
  BEGIN;
  CREATE TABLE IF NOT EXISTS sequence (name TEXT PRIMARY KEY, last INTEGER NOT NULL);
  INSERT OR IGNORE INTO sequence VALUES ('id', 100000);
  CREATE TABLE IF NOT EXISTS accounts (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    state TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS tokens (
    digest TEXT PRIMARY KEY, kind INTEGER NOT NULL, account TEXT NOT NULL, expires INTEGER NOT NULL);
  CREATE TABLE IF NOT EXISTS receipts (digest TEXT PRIMARY KEY, account TEXT NOT NULL, answer TEXT NOT NULL);
  CREATE TABLE IF NOT EXISTS gift_uses (code TEXT, account TEXT, PRIMARY KEY (code, account));
  CREATE TABLE IF NOT EXISTS reports (reporter TEXT, reported TEXT, category INTEGER, message TEXT);
  COMMIT;
)sql";

std::filesystem::path DatabaseFile(const std::filesystem::path& folder) {
  if (folder.empty()) return ":memory:";
  std::filesystem::create_directories(folder);
  return folder / "server.sqlite";
}

// The numbers are stored, Access as 0 and Refresh as 1, so reordering the enumerators would change
// the meaning of saved tokens.
std::int64_t Column(TokenKind kind) { return static_cast<std::int64_t>(kind); }

}  // namespace

Store::Store(const std::filesystem::path& folder, bool durable)
    : outbox_(folder.empty() ? folder : folder / "outbox.jsonl"), database_(DatabaseFile(folder)) {
  InitSecrets();
  // SQLite changes neither setting inside a transaction, so this comes before the schema with its
  // BEGIN.
  database_.Script(durable ? "PRAGMA journal_mode = WAL" : "PRAGMA synchronous = OFF");
  database_.Script(kSchema);
}

// Raises and reads the counter in one statement, so no two calls can see the same value. Within a
// transaction that rolls back, the number is handed out again later.
int Store::NextId() { return Number("UPDATE sequence SET last = last + 1 RETURNING last"); }

std::optional<Account> Store::AccountById(const std::string& id) {
  return LoadAccount("SELECT state FROM accounts WHERE id = ?", {id});
}

std::optional<Account> Store::AccountByName(const std::string& username) {
  return LoadAccount("SELECT state FROM accounts WHERE username = ?", {username});
}

std::optional<Account> Store::AccountByEmail(const std::string& email) {
  return LoadAccount("SELECT state FROM accounts WHERE email = ?", {email});
}

std::optional<Account> Store::NewestAccount() {
  // Works by insertion order: the upsert in Save keeps the rowid of an existing account, so saving
  // an old one does not make it the newest.
  return LoadAccount("SELECT state FROM accounts ORDER BY rowid DESC LIMIT 1", {});
}

void Store::Save(const Account& account) {
  // Headers are copied into an account as they came, and need not be UTF-8.
  const std::string state = Json(account).dump(-1, ' ', false, Json::error_handler_t::replace);
  // An empty email becomes NULL, which UNIQUE allows in many rows, where a second empty text would
  // be refused. The last WHERE skips the write when the state text is unchanged. Only a clash of
  // ids turns into an update; a username or email held by another account makes Run throw.
  database_.Run(
      "INSERT INTO accounts VALUES (?1, ?2, NULLIF(?3, ''), ?4) ON CONFLICT (id) DO UPDATE "
      "SET username = ?2, email = NULLIF(?3, ''), state = ?4 WHERE state <> ?4",
      {account.id, account.username, account.login.email, state});
}

void Store::SaveToken(const std::string& token, TokenKind kind, const std::string& account_id,
                      UnixTime expires) {
  database_.Run("REPLACE INTO tokens VALUES (?, ?, ?, ?)",
                {Digest(token), Column(kind), account_id, expires});
}

// A token that expires at 1000 still works at 999 but not at 1000, the same bound by which
// DropExpiredTokens deletes. The kind must match too, so a refresh token does not pass as an
// access token.
std::optional<Account> Store::AccountByToken(const std::string& token, TokenKind kind, UnixTime now) {
  return LoadAccount(
      "SELECT state FROM tokens JOIN accounts ON id = account WHERE digest = ? AND kind = ? AND expires > ?",
      {Digest(token), Column(kind), now});
}

void Store::DropExpiredTokens(UnixTime now) { database_.Run("DELETE FROM tokens WHERE expires <= ?", {now}); }

void Store::DropTokens(TokenKind kind) { database_.Run("DELETE FROM tokens WHERE kind = ?", {Column(kind)}); }

void Store::DropTokensOf(const std::string& account_id) {
  database_.Run("DELETE FROM tokens WHERE account = ?", {account_id});
}

std::optional<Receipt> Store::FindReceipt(const std::string& token) {
  const auto row = database_.Run("SELECT account, answer FROM receipts WHERE digest = ?", {Digest(token)});
  if (!row) return std::nullopt;
  return Receipt{row->at(0), row->at(1)};
}

void Store::SaveReceipt(const std::string& token, const Receipt& receipt) {
  // A plain INSERT: a second receipt for the same token breaks the primary key and throws, and the
  // first answer stays.
  database_.Run("INSERT INTO receipts VALUES (?, ?, ?)", {Digest(token), receipt.account_id, receipt.answer});
}

int Store::GiftUses(const std::string& code) {
  return Number("SELECT count(*) FROM gift_uses WHERE code = ?", {code});
}

bool Store::HasUsedGift(const std::string& code, const std::string& account_id) {
  return Number("SELECT count(*) FROM gift_uses WHERE code = ? AND account = ?", {code, account_id}) > 0;
}

void Store::UseGift(const std::string& code, const std::string& account_id) {
  // Throws when this account has already used the code, so callers ask HasUsedGift first. It also
  // means that GiftUses counts each account once.
  database_.Run("INSERT INTO gift_uses VALUES (?, ?)", {code, account_id});
}

void Store::SaveReport(const std::string& reporter, const std::string& reported, int category,
                       const std::string& message) {
  database_.Run("INSERT INTO reports VALUES (?, ?, ?, ?)", {reporter, reported, category, message});
}

void Store::Send(const Mail& mail) const {
  std::ofstream file(outbox_, std::ios::app);
  // JSON escapes line breaks inside the texts, so each mail stays on one line, as Outbox expects.
  // The flush makes a failed write show in the check below.
  file << Json{{"to", mail.to}, {"subject", mail.subject}, {"code", mail.code}} << '\n' << std::flush;
  if (!file) throw std::runtime_error("cannot write " + outbox_.string());
}

std::vector<Mail> Store::Outbox() const {
  std::vector<Mail> mails;
  // A file that does not exist yet reads as no lines and gives an empty list.
  std::ifstream file(outbox_);
  for (std::string line; std::getline(file, line);) {
    const Json mail = Json::parse(line);
    mails.push_back({mail.at("to"), mail.at("subject"), mail.at("code")});
  }
  return mails;
}

// The query must select the state as its first column.
std::optional<Account> Store::LoadAccount(const char* sql, Database::Parameters parameters) {
  const auto row = database_.Run(sql, parameters);
  if (!row) return std::nullopt;
  return Json::parse(row->front()).get<Account>();
}

// Gives 0 when no row comes back; a value beyond int makes std::stoi throw.
int Store::Number(const char* sql, Database::Parameters parameters) {
  const auto row = database_.Run(sql, parameters);
  return row ? std::stoi(row->front()) : 0;
}

}  // namespace server
