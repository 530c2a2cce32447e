/*
 * Turns failed opens, scripts and statements on one SQLite connection into exceptions. Run
 * prepares a statement, binds its parameters, steps it once and copies out the row before the
 * statement is finalized. Transaction sends its own statements through Script, so whatever runs on
 * that Database in between belongs to it.
 */
#include "server/store/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace server {
namespace {

constexpr int kBusyMilliseconds = 2000;

Database::Row ReadRow(sqlite3_stmt* statement) {
  Database::Row row(static_cast<std::size_t>(sqlite3_column_count(statement)));
  for (int column = 0; std::string & value : row) {
    // SQLite gives numbers as decimal text here, so 42 is read as "42"; the size is asked for
    // afterwards because this conversion can change it. NULL gives a null pointer and leaves the
    // string empty.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    if (bytes != nullptr)
      value.assign(bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    ++column;
  }
  return row;
}

void Bind(sqlite3_stmt* statement, Database::Parameters parameters) {
  for (int position = 1; const auto& parameter : parameters) {
    if (const auto* text = std::get_if<std::string_view>(&parameter)) {
      // The null destructor tells SQLite not to copy the text, so the caller's strings must
      // outlive the statement, which Run finalizes before it returns.
      sqlite3_bind_text(statement, position++, text->data(), static_cast<int>(text->size()), nullptr);
    } else {
      sqlite3_bind_int64(statement, position++, std::get<std::int64_t>(parameter));
    }
  }
}

}  // namespace

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int result = sqlite3_open(file.c_str(), &handle);
  // Even a failed open can leave a handle, which has to be closed and from which Fail reads the
  // message.
  handle_.reset(handle);
  if (result != SQLITE_OK) Fail();
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
}

void Database::Script(const char* sql) {
  if (sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
}

std::optional<Database::Row> Database::Run(const char* sql, Parameters parameters) {
  sqlite3_stmt* prepared = nullptr;
  if (sqlite3_prepare_v2(handle_.get(), sql, -1, &prepared, nullptr) != SQLITE_OK) Fail();
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  Bind(prepared, parameters);
  const int result = sqlite3_step(prepared);
  if (result == SQLITE_ROW) return ReadRow(prepared);
  if (result != SQLITE_DONE) Fail();
  return std::nullopt;
}

void Database::Fail() const {
  throw std::runtime_error(fmt::format("database: {}", sqlite3_errmsg(handle_.get())));
}

// IMMEDIATE takes the write lock now, so a wait for another writer happens here and not at a later
// write.
Transaction::Transaction(Database& database) : database_(database) { database_.Script("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
  try {
    if (open_) database_.Script("ROLLBACK");
  } catch (const std::runtime_error&) {
    // After a full disk or an I/O error SQLite has rolled back by itself, and says so.
  }
}

void Transaction::Commit() {
  // If this throws, open_ stays true and the destructor still tries to roll back.
  database_.Script("COMMIT");
  open_ = false;
}

}  // namespace server
