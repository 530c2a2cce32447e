/*
 * Turns ids, enum names and item types into sprites by building an asset key and looking it up in
 * the current world. Lookups with a fallback key give a default picture when the wanted one is
 * missing; the others give null, which callers must handle. Templates come from two maps and are
 * null until their entry has been filled in.
 */
#include "shell/catalogue/ui_option.h"

#include "engine/assets/assets.h"
#include "engine/scene/world.h"
#include "model/player/player_class.h"

namespace screens {
using engine::EnumName;
using Sprite = UIOption::Sprite;

namespace {

constexpr const char* kDefaultLogo = "logos/Default";

// The fallback is looked up only when the key itself finds nothing.
Sprite Find(const std::string& key, const char* fallback = nullptr) {
  engine::Assets& assets = engine::World::Current().assets();
  const Sprite sprite = assets.FindSprite(key);
  return sprite || !fallback ? sprite : assets.Sprite(fallback);
}

// Points into the map, so the result is valid only while the entry stays; adding others to a
// std::map does not move it.
const ui::Element* FindTemplate(const UIOption::Templates& templates, const std::string& name) {
  const auto found = templates.find(name);
  return found == templates.end() ? nullptr : &found->second;
}

}  // namespace

Sprite UIOption::GetPost(model::Post post) const { return Find("posts/Post" + std::string(EnumName(post))); }

Sprite UIOption::GetShopItemPicture(model::ShopSku sku) const {
  return GetShopItemPicture(std::string(EnumName(sku)));
}

Sprite UIOption::GetShopItemPicture(const std::string& sku) const {
  return Find("shop/ShopItem" + sku, "shop/Default");
}

Sprite UIOption::GetKit(const std::string& kitId) const { return Find("kits/" + kitId); }

Sprite UIOption::GetTeamLogo(const std::string& logoId) const {
  return Find("logos/" + logoId, kDefaultLogo);
}

// Same key as the text form: 12 gives "logos/12".
Sprite UIOption::GetTeamLogo(int logoId) const { return GetTeamLogo(std::to_string(logoId)); }

Sprite UIOption::GetBall(const std::string& ballId) const { return Find("balls/" + ballId); }

Sprite UIOption::GetPlayerPicture(const model::PlayerClass& player) const {
  return Find("portraits/" + player.appearance.Id, "portraits/Default");
}

Sprite UIOption::GetFlag(const std::string& nationality) const { return Find("flag/" + nationality); }

Sprite UIOption::GetLeagueLogo(const std::string& logoId) const {
  return Find("leagues/" + logoId, kDefaultLogo);
}

Sprite UIOption::GetpointLogo(const std::string& name) const { return Find("points/" + name, kDefaultLogo); }

Sprite UIOption::GetInfImage(const std::string& image) const { return Find("help/" + image); }

// Kits and balls without a picture give null, logos and packs a default. A pack's picture goes by
// the SKU that its title maps to, not by its itemId.
Sprite UIOption::GetGameItemPicture(const model::GameItemMetaClass* item) const {
  if (!item) return nullptr;
  switch (item->type) {
    case model::GameItemType::Kit: return GetKit(item->itemId);
    case model::GameItemType::Logo: return GetTeamLogo(item->itemId);
    case model::GameItemType::Ball: return GetBall(item->itemId);
    case model::GameItemType::Pack: return GetShopItemPicture(model::GetSku(item->title));
    default: return nullptr;
  }
}

// Keeps the order in which the assets list their keys; no match gives an empty vector.
std::vector<Sprite> UIOption::StartingWith(const std::string& prefix) {
  std::vector<Sprite> sprites;
  for (const std::string& key : engine::World::Current().assets().Keys(engine::AssetKind::Sprite, prefix)) {
    sprites.push_back(Find(key));
  }
  return sprites;
}

const ui::Element* UIOption::GetInfTemplate(const std::string& faq) const {
  return FindTemplate(InfTemplateCollection, faq);
}

// For a currency type named Coin the key is "CoinReward", or "CoinRewardAnimated" when animated.
const ui::Element* UIOption::GetRewardTemplate(model::CurrencyType type, bool animated) const {
  return FindTemplate(RewardTemplateCollection,
                      std::string(EnumName(type)) + (animated ? "RewardAnimated" : "Reward"));
}

}  // namespace screens
