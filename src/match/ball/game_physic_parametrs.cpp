/*
 * Finds shot records by exact name in the table's list and falls back on constants where the list
 * has none. Reading and replacing share one predicate and one search order, so with duplicate
 * names the first record is the one that both use.
 */
#include "match/ball/game_physic_parametrs.h"

#include <algorithm>

namespace match {
namespace {

/// One plain record for each family of shots.
ShootPhysicParametrs BuiltInShot(std::string_view name) {
  // The prefixes are tested in order: SPK_Front has to come before SPK, which would match it too.
  if (name.starts_with("SRV")) return {.name = std::string(name), .g = -7, .a = 25};
  if (name.starts_with("SPK_Front")) return {.name = std::string(name), .g = -7, .a = 10};
  if (name.starts_with("SPK")) return {.name = std::string(name), .g = -6, .a = -2};
  return {.name = std::string(name), .v = 7, .g = -8, .a = 70};
}

auto Named(std::string_view name) {
  return [name](const ShootPhysicParametrs& record) { return record.name == name; };
}

}  // namespace

const ShootPhysicParametrs* GamePhysicParametrs::get(std::string_view name) const {
  const auto found = std::find_if(list.begin(), list.end(), Named(name));
  // This points into the vector, so it holds only until the list is resized or replaced.
  return found == list.end() ? nullptr : &*found;
}

ShootPhysicParametrs GamePhysicParametrs::Shot(std::string_view name) const {
  const ShootPhysicParametrs* record = get(name);
  return record ? *record : BuiltInShot(name);
}

void GamePhysicParametrs::applay(const ShootPhysicParametrs& param) {
  const auto found = std::find_if(list.begin(), list.end(), Named(param.name));
  if (found != list.end()) *found = param;
}

}  // namespace match
