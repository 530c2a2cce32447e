/// Searches in lists of records, which answer with the entry or with nothing.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace model {

/// The first shared record that passes `test`, or null.
template <class T, class Test>
std::shared_ptr<T> FindShared(const std::vector<std::shared_ptr<T>>& list, Test test) {
  const auto found = std::ranges::find_if(list, [&](const auto& entry) { return entry && test(*entry); });
  return found == list.end() ? nullptr : *found;
}

/// A copy of the first record that passes `test`, which a later change of the list cannot spoil.
template <class T, class Test>
std::optional<T> FindCopy(const std::vector<T>& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == list.end() ? std::nullopt : std::optional<T>(*found);
}

/// One new shared record for each entry of `list`.
template <class T, class Source>
std::vector<std::shared_ptr<T>> MakeShared(const std::vector<Source>& list) {
  std::vector<std::shared_ptr<T>> records;
  for (const Source& entry : list) records.push_back(std::make_shared<T>(entry));
  return records;
}

/// The entry of a table that starts at level 1; levels beyond either end take the entry at that end.
inline std::optional<int> EntryForLevel(const std::vector<int>& table, int level) {
  if (table.empty()) return std::nullopt;
  return table[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(table.size())) - 1)];
}

}  // namespace model
