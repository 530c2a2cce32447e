/// The pictures and templates that screens look up by name. A picture that has no default is null when
/// missing.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/json/enum_names.h"
#include "engine/ui/element.h"
#include "model/items/shop_item.h"
#include "model/player/player_power.h"

namespace model {
class PlayerClass;
}

namespace screens {

class UIOption {
 public:
  using Sprite = engine::ImagePtr;
  using Templates = std::map<std::string, ui::Element>;

  Sprite GetPost(model::Post post) const;
  Sprite GetShopItemPicture(model::ShopSku sku) const;
  Sprite GetShopItemPicture(const std::string& sku) const;
  Sprite GetKit(const std::string& kitId) const;
  Sprite GetTeamLogo(const std::string& logoId) const;
  Sprite GetTeamLogo(int logoId) const;
  Sprite GetBall(const std::string& ballId) const;
  Sprite GetPlayerPicture(const model::PlayerClass& player) const;
  Sprite GetFlag(const std::string& nationality) const;
  Sprite GetLeagueLogo(const std::string& logoId) const;
  Sprite GetpointLogo(const std::string& name) const;
  /// The sprite "help/" + `image`.
  Sprite GetInfImage(const std::string& image) const;
  Sprite GetGameItemPicture(const model::GameItemMetaClass* item) const;
  template <class ChallengeType>
  std::vector<Sprite> GetChallengeSprites(ChallengeType type) const {
    return GetChallengeSprites(std::string(engine::EnumName(type)));
  }
  /// By the name of the challenge's type, in the catalogue's order.
  std::vector<Sprite> GetChallengeSprites(const std::string& type_name) const {
    return StartingWith("challenges/" + type_name);
  }

  const ui::Element* GetInfTemplate(const std::string& faq) const;
  const ui::Element* GetRewardTemplate(model::CurrencyType type, bool animated) const;

  /// Filled while the menus are built: by help key, and by currency name + "Reward" or "RewardAnimated".
  Templates InfTemplateCollection;
  Templates RewardTemplateCollection;

 private:
  static std::vector<Sprite> StartingWith(const std::string& prefix);
};

}  // namespace screens
