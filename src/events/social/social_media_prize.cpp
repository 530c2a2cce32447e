/*
 * Finds a channel's prize bundle by name; HasPrize and PrizeCount both go through Get, so a bundle
 * that is present but of type None counts as no prize.
 */
#include "events/social/social_media_prize.h"

#include <algorithm>

namespace screens {

const std::optional<model::EarnShopClass>& SocialMediaPrize::Get(std::string_view name) const {
  if (name == "telegram") return telegram;
  if (name == "instagram") return instagram;
  if (name == "discord") return discord;
  return rubika;
}

bool SocialMediaPrize::HasPrize(std::string_view name) const {
  const auto& bundle = Get(name);
  return bundle && bundle->Type() != model::ShopItemType::None;
}

// Ranges from 0 to the length of kSocialChannels.
int SocialMediaPrize::PrizeCount() const {
  return static_cast<int>(
      std::ranges::count_if(kSocialChannels, [this](std::string_view name) { return HasPrize(name); }));
}

}  // namespace screens
