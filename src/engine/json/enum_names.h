/// The names of an enumeration's members, from its `BOOST_DESCRIBE_ENUM` line.
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Only Latin letters are folded.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

template <class Enum>
struct EnumMember {
  Enum value;
  std::string_view name;
};

/// In declared order.
template <class Enum>
inline constexpr auto kEnumMembers = []<template <class...> class List, class... Member>(List<Member...>) {
  return std::array<EnumMember<Enum>, sizeof...(Member)>{{{Member::value, Member::name}...}};
}(boost::describe::describe_enumerators<Enum>{});

/// A value without a member is written as its number.
template <class Enum>
std::string EnumName(Enum value) {
  for (const auto& member : kEnumMembers<Enum>) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(static_cast<long long>(value));
}

/// The first member of that name, whatever the letter case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  for (const auto& member : kEnumMembers<Enum>) {
    if (EqualsIgnoringCase(member.name, name)) return member.value;
  }
  return std::nullopt;
}

template <class Enum>
std::optional<Enum> EnumOfNumber(long long number) {
  for (const auto& member : kEnumMembers<Enum>) {
    if (static_cast<long long>(member.value) == number) return member.value;
  }
  return std::nullopt;
}

}  // namespace engine
