/// The one-time prizes of the game's social channels, from the remote key "socialMediaPrize".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/items/shop_item.h"

namespace screens {

/// The names the server, the taken list and the prize record use.
inline constexpr std::array<std::string_view, 4> kSocialChannels = {"telegram", "instagram", "discord",
                                                                    "rubika"};

struct SocialMediaPrize {
  std::optional<model::EarnShopClass> instagram;
  std::optional<model::EarnShopClass> telegram;
  std::optional<model::EarnShopClass> discord;
  std::optional<model::EarnShopClass> rubika;

  /// Any name but the first three gives the rubika bundle.
  const std::optional<model::EarnShopClass>& Get(std::string_view name) const;
  /// The bundle is there and holds something.
  bool HasPrize(std::string_view name) const;
  int PrizeCount() const;
};
BOOST_DESCRIBE_STRUCT(SocialMediaPrize, (), (instagram, telegram, discord, rubika))

}  // namespace screens
