/// A thin, throwing wrapper of SQLite.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace server {

class Database {
 public:
  using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;
  using Row = std::vector<std::string>;

  explicit Database(const std::filesystem::path& file);

  /// Runs any number of statements without parameters.
  void Script(const char* sql);
  /// Runs one statement and gives its first row, every column as text.
  std::optional<Row> Run(const char* sql, Parameters parameters = {});

 private:
  [[noreturn]] void Fail() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Rolls back unless committed.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void Commit();

 private:
  Database& database_;
  bool open_ = true;
};

}  // namespace server
