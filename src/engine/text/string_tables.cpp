/*
 * Loads texts from JSON files into sorted maps, and prepares texts for display. The constructor
 * feeds each entry through `Add`, which keeps the first text of a key and notes the repeats.
 * `Literal` and `LeftToRight` wrap text in Unicode isolates, and `Literal` uses the marks that the
 * rich text parser looks for.
 */
#include "engine/text/string_tables.h"

#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/assets.h"

namespace engine {
namespace fs = std::filesystem;

StringTables::StringTables(const std::string& folder) {
  // A directory is listed in no fixed order; the sorted set makes the same file win a duplicate
  // key on every run.
  std::set<fs::path> files;
  if (!fs::is_directory(folder)) throw std::runtime_error("Missing folder " + folder);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  for (const fs::path& file : files) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so fails
    // the next test too.
    const auto entries = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!entries.is_object()) throw std::runtime_error("Not a table of texts: " + file.string());
    for (const auto& [key, text] : entries.items()) {
      Add(file.parent_path().filename(), key, text.get<std::string>());
    }
  }
}

void StringTables::Add(const std::string& table, const std::string& key, std::string text) {
  // `emplace` leaves an existing text alone, so pointers from `Find` keep their text when more is
  // added.
  if (!tables_[table].emplace(key, std::move(text)).second) duplicates_.push_back(table + "/" + key);
}

const std::string* StringTables::Find(std::string_view table, std::string_view key) const {
  const auto entries = tables_.find(table);
  if (entries == tables_.end()) return nullptr;
  const auto entry = entries->second.find(key);
  return entry == entries->second.end() ? nullptr : &entry->second;
}

std::vector<std::string> StringTables::Keys(std::string_view table) const {
  std::vector<std::string> keys;
  if (const auto entries = tables_.find(table); entries != tables_.end()) {
    for (const auto& entry : entries->second) keys.push_back(entry.first);
  }
  return keys;
}

std::string FillPlaceholders(std::string_view text, const std::vector<std::string>& arguments) {
  std::string filled;
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end; ++at) {
    std::size_t index = 0;
    // Any other character gets a result that points at `end`, which fails the test below and
    // copies the character.
    const auto number = *at == '{' ? std::from_chars(at + 1, end, index) : std::from_chars_result{end};
    if (number.ec == std::errc() && number.ptr != end && *number.ptr == '}' && index < arguments.size()) {
      filled += arguments[index];
      // Stops on the '}' for the loop to step over. The argument itself is not scanned, so a "{1}"
      // inside it stays.
      at = number.ptr;
    } else {
      filled += *at;
    }
  }
  return filled;
}

// A word joiner after each '<' is invisible and spoils any tag. Direction controls are dropped, or they
// could close the isolate early.
std::string Literal(std::string_view text) {
  std::string safe = "\u2068";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::string_view next = text.substr(i, 3);
    if ((next >= "\u2066" && next <= "\u2069") || (next >= "\u202A" && next <= "\u202E")) {
      // Each control is three bytes in UTF-8; the loop adds the third step.
      i += 2;
      continue;
    }
    // A newline would end the paragraph, and the isolate with it.
    safe += text[i] == '\n' ? ' ' : text[i];
    if (text[i] == '<') safe += "\u2060";
  }
  return safe + "\u2069";
}

// The parser does not take this opening mark for a literal, so digits inside still become Persian.
std::string LeftToRight(std::string_view text) { return "\u2066" + std::string(text) + "\u2069"; }

}  // namespace engine
