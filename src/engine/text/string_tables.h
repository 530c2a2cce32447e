/// Localised texts by table and key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StringTables {
 public:
  StringTables() = default;
  /// Merges the JSON files of each subfolder into the table of that name; throws on a bad file.
  explicit StringTables(const std::string& folder);

  void Add(const std::string& table, const std::string& key, std::string text);
  /// Null when the table lacks the key.
  const std::string* Find(std::string_view table, std::string_view key) const;
  std::vector<std::string> Keys(std::string_view table) const;
  /// "Table/Key" of every key that more than one file defines; the first file's text is used.
  const std::vector<std::string>& Duplicates() const { return duplicates_; }

 private:
  using Table = std::map<std::string, std::string, std::less<>>;
  std::map<std::string, Table, std::less<>> tables_;
  std::vector<std::string> duplicates_;
};

/// Puts the arguments in place of {0}, {1}, ...; a placeholder without an argument stays.
std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments);

/// Marks what a user wrote: it is never read as rich text, matches no key, and keeps its own direction.
std::string Literal(std::string_view text);

/// Keeps a signed number or a score in left-to-right order among Persian words.
std::string LeftToRight(std::string_view text);

}  // namespace engine
