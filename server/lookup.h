/// Searches in the small lists that accounts and catalogues are made of.
#pragma once

#include <algorithm>

namespace server {

template <typename Range, typename Value>
bool Contains(const Range& range, const Value& value) {
  return std::find(range.begin(), range.end(), value) != range.end();
}

/// The first element whose `member` equals `value`, or null.
template <typename Range, typename Member, typename Value>
auto FindBy(Range& range, Member member, const Value& value) -> decltype(&*range.begin()) {
  for (auto& element : range) {
    if (element.*member == value) return &element;
  }
  return nullptr;
}

}  // namespace server
