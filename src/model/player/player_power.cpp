/*
 * Reads, limits and rates a player's powers. One table of member pointers serves access by enum as
 * well as the loops over all powers, so limits and growth treat them alike, apart from the
 * exceptions in `SyncForLevel`. Stored values go through `Limited`, which keeps them from 0 to
 * `kMax`.
 */
#include "model/player/player_power.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace model {
namespace {

using Power = int PlayerPowerClass::*;

/// In the order of `PlayerPowers`, after its `None`.
constexpr std::array<Power, 9> kPowers = {
    &PlayerPowerClass::serve,   &PlayerPowerClass::pass,  &PlayerPowerClass::spike,
    &PlayerPowerClass::recieve, &PlayerPowerClass::block, &PlayerPowerClass::agility,
    &PlayerPowerClass::stamina, &PlayerPowerClass::jump,  &PlayerPowerClass::com};

Power FieldOf(PlayerPowers power) {
  // `None` is 0, so subtracting 1 wraps to the largest unsigned value, which fails the size check
  // and gives null.
  const auto index = static_cast<std::size_t>(power) - 1;
  return index < kPowers.size() ? kPowers[index] : nullptr;
}

// Takes 64 bits so that a large sum is limited before it is narrowed to int.
int Limited(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, PlayerPowerClass::kMax));
}

}  // namespace

int PlayerPowerClass::Get(PlayerPowers power) const {
  const Power field = FieldOf(power);
  return field ? this->*field : 0;
}

void PlayerPowerClass::Set(PlayerPowers power, int value) {
  if (const Power field = FieldOf(power)) this->*field = Limited(value);
}

int PlayerPowerClass::OverallRating(Post post) const {
  switch (post) {
    // Integer division drops the fraction: powers that add up to 297 give 74.
    case Post::S: return (pass + block + serve + com) / 4;
    case Post::OH: return (recieve + spike + block + serve) / 4;
    case Post::MB:
    case Post::OP: return (spike + block + serve + jump) / 4;
    default: return (pass + recieve + agility + com) / 4;
  }
}

bool PlayerPowerClass::Clone(const PlayerPowerClass& power) {
  *this = power;
  OnJsonRead();
  return true;
}

void PlayerPowerClass::SyncForLevel(int level) {
  if (levelUp.empty()) return;
  // At level 3 with 2 points per level the growth is 6: a power of 70 becomes 76, and one of 95
  // stops at 99.
  const std::int64_t growth = std::int64_t{level} * levelUp.front();
  for (const Power field : kPowers) {
    // A power of 0 stays 0 instead of growing.
    if (field != &PlayerPowerClass::spike && this->*field != 0) this->*field = Limited(this->*field + growth);
  }
}

void PlayerPowerClass::OnJsonRead() {
  for (const Power field : kPowers) this->*field = Limited(this->*field);
}

float PlayerPowerClass::WithJump(int power) const {
  // Jump 80 and spike 70 give 75. Without a jump value the power counts in full rather than being
  // halved.
  return jump != 0 ? static_cast<float>(jump + power) * 0.5f : static_cast<float>(power);
}

}  // namespace model
