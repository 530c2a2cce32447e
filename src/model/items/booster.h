/// Timed bonuses, each active until its expiry on the server's clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

namespace model {

BOOST_DEFINE_ENUM_CLASS(BoosterKey, None, Point2x, WinPrize2x, UnlimitBasket)

struct BoosterClass {
  std::string id;
  BoosterKey booster_key = BoosterKey::None;
  std::int64_t activated_at = 0;
  int expires_at = 0;

  /// The seconds left; negative once it has expired.
  int ToEnd() const;

  void OnJsonError(std::string_view member) {
    if (member == "booster_key") booster_key = BoosterKey::None;
  }
};
BOOST_DESCRIBE_STRUCT(BoosterClass, (), (id, booster_key, activated_at, expires_at))

/// One entry of the remote table "boosterData".
struct BoosterDataClass {
  /// The name of a `BoosterKey`.
  std::string key;
  std::string title;
  std::string description;
  /// In seconds.
  int duration = 0;
};
BOOST_DESCRIBE_STRUCT(BoosterDataClass, (), (key, title, description, duration))

class BoosterProfile {
 public:
  /// Expired boosters stay listed.
  std::vector<BoosterClass> BoosterCollection;

  void Set(const std::vector<BoosterClass>& boosters) { BoosterCollection = boosters; }
  /// The first active booster of that kind.
  std::optional<BoosterClass> Get(BoosterKey key) const;
  bool IsBoosterActive(BoosterKey key) const { return Get(key).has_value(); }
  /// Whether any of them is active; here `WinPrize2x` also stands for `Point2x`.
  bool IsBoosterActive(const std::vector<BoosterKey>& keys) const;
};

}  // namespace model
