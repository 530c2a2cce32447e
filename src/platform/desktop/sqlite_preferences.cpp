/*
 * Keeps preferences as rows of one SQLite table, with every statement going through `Run`. Opening
 * checks the file and the table, and a failure there is thrown with a mark that tells damage from
 * other trouble. On damage `OpenPreferences` moves the file away and opens a fresh one, once.
 * After opening, failures are logged instead of thrown.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <sqlite3.h>

#include <initializer_list>

#include "engine/base/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// How long a statement waits for another connection's lock before it fails as busy.
constexpr int kBusyMilliseconds = 2000;

struct StoreFailure : std::runtime_error {
  StoreFailure(const std::string& message, bool is_damage) : runtime_error(message), damage(is_damage) {}

  /// As against a file that is sound but locked or not writable.
  bool damage;
};

class SqlitePreferences : public Preferences {
 public:
  explicit SqlitePreferences(const fs::path& file) : name_(file.string()) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a connection even when opening fails, and it must still be closed; so
    // it is owned before the result is looked at.
    database_.reset(opened);
    if (result != SQLITE_OK) Fail(result);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // A sound database answers with the single row `ok`; anything else is treated as damage.
    if (Run("PRAGMA quick_check") != "ok") Fail(SQLITE_CORRUPT);
    // The match saves after every rally, which must not wait for the disk.
    Run("PRAGMA journal_mode = WAL");
    // With the write-ahead log, this syncs at checkpoints and not at each commit.
    Run("PRAGMA synchronous = NORMAL");
    // Deleted values are overwritten with zeros rather than left in the file's free space.
    Run("PRAGMA secure_delete = ON");
    Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // The statement above accepts any existing table of that name. Naming both columns here makes
    // a table without them fail with `SQLITE_ERROR`, which `Fail` counts as damage.
    Run("SELECT key, value FROM preferences");
  }

  std::optional<std::string> Find(const std::string& key) const override {
    return RunOrLog("SELECT value FROM preferences WHERE key = ?", {key});
  }
  void SetString(const std::string& key, const std::string& value) override {
    RunOrLog("REPLACE INTO preferences VALUES (?, ?)", {key, value});
  }
  void DeleteKey(const std::string& key) override {
    RunOrLog("DELETE FROM preferences WHERE key = ?", {key});
  }
  void DeleteAll() override { RunOrLog("DELETE FROM preferences", {}); }

 private:
  using Arguments = std::initializer_list<std::string_view>;

  /// The first column of the first row, if there is one.
  std::optional<std::string> Run(const char* sql, Arguments arguments = {}) const {
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr);
    // Finalizes the statement on every way out, the throwing ones included.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    if (prepared != SQLITE_OK) Fail(prepared);
    int index = 0;
    for (const std::string_view text : arguments) {
      // Parameters count from 1. `SQLITE_STATIC` means the text is not copied, so the caller's
      // strings must live until this call ends.
      sqlite3_bind_text64(statement, ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int result = sqlite3_step(statement);
    if (result == SQLITE_DONE) return std::nullopt;
    if (result != SQLITE_ROW) Fail(result);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    // The length is asked for after the conversion to text and keeps any zero bytes inside the
    // value. A NULL gives an empty string, unlike a missing row.
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, 0))) : "";
  }

  // A full disk is reported, but must not break off the rally or purchase that wanted to save.
  std::optional<std::string> RunOrLog(const char* sql, Arguments arguments) const {
    // Stays empty after a failure, so `Find` then answers as for an absent key.
    std::optional<std::string> row;
    engine::Protect([&] { row = Run(sql, arguments); });
    return row;
  }

  [[noreturn]] void Fail(int result) const {
    throw StoreFailure(fmt::format("{}: {}", name_, sqlite3_errstr(result)),
                       result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR);
  }

  std::string name_;
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database_{nullptr, sqlite3_close};
};

void SetAside(const std::string& file) {
  std::string refuge = file + ".unreadable";
  // The first free name is taken: `p.unreadable`, then `p.unreadable2`, `p.unreadable3`, so
  // earlier copies are not overwritten.
  for (int number = 2; fs::exists(refuge); ++number) refuge = fmt::format("{}.unreadable{}", file, number);
  for (const char* part : {"", "-wal", "-shm"}) {
    // The log and shared-memory files move under matching names; a log left behind would lie
    // beside the new database.
    if (fs::exists(file + part)) fs::rename(file + part, refuge + part);
  }
  engine::LogWarning("The preferences were unreadable; they are kept as {}", refuge);
}

}  // namespace

std::shared_ptr<Preferences> OpenPreferences(const fs::path& file) {
  try {
    return std::make_shared<SqlitePreferences>(file);
  } catch (const StoreFailure& failure) {
    // A locked or unwritable file may hold good data, so it stays where it is and the caller gets
    // the error.
    if (!failure.damage) throw;
  }
  // By now the failed store has been destroyed and its connection closed, so the files can be
  // moved.
  SetAside(file.string());
  return std::make_shared<SqlitePreferences>(file);
}

}  // namespace platform
