#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

#include "engine/assets/assets.h"
#include "engine/json/enum_names.h"
#include "engine/json/value.h"
#include "model/items/shop_item.h"
#include "model/profile/quest_profile.h"

namespace model {
namespace {

using Names = std::set<std::string>;

/// Every member but `None`, which no table is to name.
template <class Enum>
Names MembersOf() {
  Names names;
  for (const auto& member : engine::kEnumMembers<Enum>) names.emplace(member.name);
  names.erase("None");
  return names;
}

/// A key of the backend's configuration, as it is shipped.
engine::json::Value ShippedKey(const std::string& key) {
  std::ifstream file(engine::InstallFolder() + "/server-config/" + key + ".json");
  EXPECT_TRUE(file) << key;
  std::stringstream text;
  text << file.rdbuf();
  return engine::json::Value::Parse(text.str());
}

Names Column(const engine::json::Value& list, const char* key) {
  Names names;
  for (const engine::json::Value& entry : list.Items()) names.insert(entry[key].AsString());
  return names;
}

TEST(ShippedConfig, NamesTheGamesOwnMembers) {
  Names shop;
  for (const auto& [sku, entry] : ShippedKey("shopData").Members()) shop.insert(sku);
  EXPECT_EQ(shop, MembersOf<ShopSku>());
  EXPECT_THAT(Column(ShippedKey("boosterData"), "key"), testing::IsSubsetOf(MembersOf<BoosterKey>()));

  Names conditions;
  for (const engine::json::Value& day : ShippedKey("quest").Items())
    conditions.merge(Column(day["quests"], "condition"));
  EXPECT_THAT(conditions, testing::IsSubsetOf(MembersOf<QuestType>()));

  // The event calendar reads these by name; a repeat it does not know drops the event.
  const engine::json::Value events = ShippedKey("liveOps");
  EXPECT_THAT(Column(events, "type"), testing::IsSubsetOf(Names{"Challenge", "Carnival", "GloryRoad"}));
  EXPECT_THAT(Column(events, "repeat"), testing::IsSubsetOf(Names{"Once", "Daily", "Weekly", "Monthly"}));
}

}  // namespace
}  // namespace model
