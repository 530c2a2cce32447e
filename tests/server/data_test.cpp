/*
 * Holds the game's data, texts and pictures against the backend's rules and the configuration it
 * sends, so that a name used on one side exists on the other. The helpers read tables and rules
 * and turn them into sets of names, and the fixture keeps the configuration, the players and the
 * items for its tests. Many checks are bare calls of EntryOf, whose exception fails the test when
 * an entry is missing. The last test needs no fixture and compares the recorded offline answers
 * with new ones.
 */
#include <map>
#include <set>

#include "server/offline_answers.h"
#include "tests/server/backend_test.h"

namespace server {
namespace {

using testing::Contains;
using Names = std::set<std::string>;

Json Table(const std::string& name) {
  return Json::parse(ReadText(ResourceFolder() / "data" / (name + ".json")));
}

Json Rule(const std::string& name) {
  return Json::parse(ReadText(ConfigFolder() / "rules" / (name + ".json")));
}

Names Values(const Json& list, const char* key) {
  Names names;
  // Also checks that the names differ: a second entry with the same name fails here, but the rest
  // is still collected.
  for (const Json& entry : list) EXPECT_TRUE(names.insert(entry.at(key).get<std::string>()).second) << entry;
  return names;
}

// Joins the keys of all files in the table's folder, so a key counts as present if even one of
// them has it.
Names TextKeys(const char* table) {
  Names keys;
  for (const auto& file : std::filesystem::directory_iterator(ResourceFolder() / "texts" / table)) {
    const Json texts = Json::parse(ReadText(file));
    for (const auto& text : texts.items()) keys.insert(text.key());
  }
  return keys;
}

Names AssetKeys(const char* folder) {
  Names keys;
  for (const auto& file : std::filesystem::recursive_directory_iterator(ResourceFolder() / folder)) {
    // Only the name without folder and extension is kept: "kits/03.png" becomes "03".
    keys.insert(file.path().stem());
  }
  return keys;
}

// Takes a set of names as well as a Json object, since both have `contains`, and prints the name
// that is missing.
#define EXPECT_NAMED(names, name) EXPECT_TRUE((names).contains(name)) << (name)

class Data : public BackendTest {
 protected:
  /// Checks every bundle anywhere under `node`.
  void CheckBundles(const Json& node) {
    // Plain values end the recursion. Objects and arrays go on, and the children of a bundle are
    // visited too, so bundles inside bundles are found.
    if (!node.is_structured()) return;
    if (node.contains("earn")) CheckBundle(node["earn"]);
    for (const Json& child : node) CheckBundles(child);
  }

  void CheckBundle(const Json& bundle) {
    // A kind of reward that the bundle lacks gives an empty list, and its loop below does nothing.
    const auto list = [&](const char* key) { return bundle.value(key, Json::array()); };
    for (const std::string pack : list("pack")) {
      // A pack needs two entries: its contents under its own name and its place in the shop.
      EXPECT_NAMED(config, pack);
      EXPECT_NAMED(config["shopData"], pack);
    }
    // All rewards other than packs count together as one more pack. Two packs with coins make 3
    // and pass, while three packs with coins make 4 and fail.
    const bool has_more = bundle.size() > (bundle.contains("pack") ? 1U : 0U);
    EXPECT_LE(list("pack").size() + (has_more ? 1 : 0), 3U) << "games open three packs at most: " << bundle;
    // EntryOf throws when nothing matches, so the call is the whole check and its result is not
    // needed.
    for (const Json& card : list("card")) EntryOf(players, "Id", card["player_id"]);
    for (const Json& item : list("gameItem")) EntryOf(items[item["type"]], "ItemId", item["itemId"]);
    for (const Json& key : list("booster")) EntryOf(config["boosterData"], "key", key);
  }

  // The base class has started the backend and opened the account before these members are set, so
  // they can already ask it.
  Json config = Ask("GET /api/config/initial/")["config"];
  Json players = Table("PlayerData")["PlayerCollection"];
  Json items = Table("GameItemData");
};

TEST_F(Data, TheInitialAnswerHoldsEveryKeyThatTheGameReads) {
  for (const char* key : {"time_data",       "UIData",          "AdsOption",
                          "version",         "ballBasket",      "matchOption",
                          "algorithmData",   "playerPower",     "gamePhysicParametrs",
                          "riskySoot",       "boosterData",     "playerLevelData",
                          "playerPowerData", "userLevelXp",     "leagueConfig",
                          "gameItemData",    "shopData",        "victoryPrize",
                          "careerData",      "liveOps",         "quest",
                          "story",           "socialMediaPrize"}) {
    EXPECT_NAMED(config, key);
  }
  // Coins are paid by the user's level, so there has to be an amount for each level.
  EXPECT_GE(config["victoryPrize"]["coin"].size(), config["userLevelXp"].size());
}

TEST_F(Data, EveryPlayerHasANameALookAFlagPowersAndSkillsAndIsKnownToTheBackend) {
  const Names names = TextKeys("PlayerTable");
  const Names looks = Values(Table("AppearanceData")["AppearanceCollection"], "Id");
  const Names portraits = AssetKeys("art/portraits");
  const Names skills = Values(Table("SkillData")["SkillDataCollection"], "key");
  const std::string flags = ReadText(ResourceFolder() / "art/library/flags.txt");
  const Json trees = Table("PlayerSkillData")["SkillTree"];
  const Json roster = Rule("players");
  // Equal sets check both directions: no player is missing from the backend, and it knows none
  // that the game lacks.
  EXPECT_EQ(Values(roster, "id"), Values(players, "Id"));
  for (const Json& player : players) {
    const std::string id = player["Id"];
    // Adds the player's id to every failure in this round of the loop.
    SCOPED_TRACE(id);
    EXPECT_NAMED(names, id);
    EXPECT_NAMED(looks, player["Appearance"]["Id"].get<std::string>());
    EXPECT_NAMED(portraits, player["Appearance"]["Id"].get<std::string>());
    EXPECT_THAT(flags, testing::HasSubstr("flag/" + player["Nationality"].get<std::string>()));
    EntryOf(config["playerPowerData"], "Id", id);

    const Json known = EntryOf(roster, "id", id);
    const Json tree = EntryOf(trees, "Id", id)["Skills"];
    EXPECT_EQ(known["post"], player["Post"]);
    EXPECT_EQ(known["rarity"], player["Rarity"]);
    EXPECT_EQ(known["skills"], tree.size());
    for (const Json& node : tree) {
      EXPECT_NAMED(skills, node["key"].get<std::string>());
      // A parent has to exist and to have a smaller number than its child, which rules out circles
      // in the tree.
      for (const Json& parent : node["parent"])
        EXPECT_LT(EntryOf(tree, "node", parent)["node"], node["node"]);
    }
  }
}

TEST_F(Data, BuiltInTeamsAndANewAccountFieldALegalSeven) {
  // A multiset because the count of each post matters but the order does not.
  const std::multiset<std::string> legal{"S", "OH", "OH", "MB", "MB", "OP", "L"};
  // The seventh slot, "Out", seats the second middle blocker.
  const std::map<std::string, std::string> post_of_slot{
      {"S", "S"}, {"OH1", "OH"}, {"OH2", "OH"}, {"MB", "MB"}, {"OP", "OP"}, {"L", "L"}, {"Out", "MB"}};
  const Json teams = Table("TeamData");
  for (const Json& team : teams["TeamCollection"]) {
    SCOPED_TRACE(team["Id"].dump());
    std::multiset<std::string> posts;
    for (const Json& entry : team["PlayerCollection"]) {
      posts.insert(EntryOf(players, "Id", entry["Id"])["Post"].get<std::string>());
    }
    EXPECT_EQ(posts, legal);
    EXPECT_EQ(team["Arrange"].size(), post_of_slot.size());
    for (const auto& [slot, post] : post_of_slot) {
      // A slot holds the `Pk` of an entry in this team, not a player's id, so two lookups lead to
      // the player's post.
      const Json own = EntryOf(team["PlayerCollection"], "Pk", team["Arrange"][slot]);
      EXPECT_EQ(EntryOf(players, "Id", own["Id"])["Post"], post) << slot;
    }
    EntryOf(team["PlayerCollection"], "Id", team["Capitan"]);
    for (const char* kit : {"HomeKit", "AwayKit"}) EXPECT_THAT(items["Kit"], Contains(team[kit]));
    EXPECT_THAT(items["Ball"], Contains(team["Ball"]));
    // The team stores the logo as a number and the item as text; `dump` turns 2 into "2" for the
    // comparison.
    EntryOf(items["Logo"], "ItemId", team["Logo"].dump());
  }
  // Here the backend is the judge: it has to accept the lineup that it gave to the new account.
  Ask("PATCH /api/team/arrange/", Profile()["team"]["arrange"]);
}

TEST_F(Data, TheTutorialsOpponentFieldsNoneOfANewcomersPlayers) {
  const Json start = Rule("newAccount");
  Names squad = start["bench"].get<Names>();
  for (const auto& [slot, id] : start["lineup"].items()) squad.insert(id.get<std::string>());
  // The names the game shows.
  const Json names = Json::parse(ReadText(ResourceFolder() / "texts/PlayerTable/data.json"));
  const auto name_of = [&](const std::string& id) { return names.at(id).get<std::string>(); };
  // Names are compared as well as ids, since two different players could be shown under the same
  // name.
  Names squad_names;
  for (const std::string& id : squad) squad_names.insert(name_of(id));
  const Json teams = Table("TeamData");
  // The first team in the table is the tutorial's opponent, so the order of the table matters.
  for (const Json& entry : teams["TeamCollection"][0]["PlayerCollection"]) {
    const std::string id = entry["Id"];
    EXPECT_FALSE(squad.contains(id)) << id;
    EXPECT_FALSE(squad_names.contains(name_of(id))) << id;
  }
}

TEST_F(Data, EveryClubItemHasATitleAPictureATextureAndAPrice) {
  const Names titles = TextKeys("GameItemTable");
  const Names textures = AssetKeys("textures");
  // Pairs the game's name of each kind with the backend's. The second also gives the picture
  // folder, as "kit" leads to "art/kits".
  for (const auto& [kind, list] :
       std::map<std::string, std::string>{{"Kit", "kit"}, {"Logo", "logo"}, {"Ball", "ball"}}) {
    const Names pictures = AssetKeys(("art/" + list + "s").c_str());
    EXPECT_EQ(Values(items[kind], "ItemId"), Values(config["gameItemData"][list], "itemId"));
    for (const Json& item : items[kind]) {
      EXPECT_NAMED(titles, item.value("Title", ""));
      EXPECT_NAMED(pictures, item.value("ItemId", ""));
      if (item.contains("AssetId")) EXPECT_NAMED(textures, item.value("AssetId", ""));
      if (item.contains("ColorId")) EXPECT_NAMED(textures, "Socks_" + item.value("ColorId", ""));
    }
  }
  const Json rivals = Rule("rivals");
  for (const Json& kit : rivals["kits"]) EntryOf(items["Kit"], "ItemId", kit);
  for (const Json& crest : rivals["crests"]) EntryOf(items["Logo"], "ItemId", crest["logo"].dump());
}

TEST_F(Data, EveryRewardAndShopEntryNamesThingsThatExist) {
  for (const Json& tree : {config, Rule("giftCodes"), Rule("contests")}) CheckBundles(tree);
  // These prizes are bundles themselves, without an "earn" around them, so CheckBundles would pass
  // them by.
  for (const Json& prize : config["socialMediaPrize"]) CheckBundle(prize);
  // The cycle lists bare pack names; each is wrapped in a bundle to go through the same check.
  for (const Json& pack : config["ballBasket"]["packCycle"]) CheckBundle({{"pack", Json::array({pack})}});
  const Json offers = Rule("offers");
  for (const std::string sku : offers["packs"])
    EXPECT_EQ(config["shopData"][sku]["cost"]["currency"], "Rial");

  const Names pictures = AssetKeys("art/shop");
  // A fixed count, so whoever adds or removes a shop entry has to change it here too.
  EXPECT_EQ(config["shopData"].size(), 27U);
  for (const auto& entry : config["shopData"].items()) EXPECT_NAMED(pictures, "ShopItem" + entry.key());
  const Names badges = AssetKeys("art/leagues");
  for (const char* league : {"daily", "stars"}) {
    for (const Json& tier : config["leagueConfig"][league]) EXPECT_NAMED(badges, tier.value("logo", ""));
  }
  for (const Json& event : config["liveOps"]) {
    // Events without a list of quests are allowed and checked for nothing here.
    for (const Json& day : event.value("quest", Json::array())) EntryOf(config["quest"], "id", day);
  }
}

// A computer team's name starts with the word on its crest's ribbon, so that name and crest tell one story.
TEST_F(Data, EveryRivalsNameStartsWithTheWordOnItsCrest) {
  const Json rivals = Rule("rivals");
  for (const Json& crest : rivals["crests"]) {
    const std::string drawing =
        ReadText(ResourceFolder() / "art" / "logos" / (crest["logo"].dump() + ".svg"));
    const auto start = drawing.find("<text");
    ASSERT_NE(start, std::string::npos) << crest;
    // The ribbon's word lies between the end of the opening tag and the next one: `<text
    // y="9">ABC</text>` gives ABC, and a team called "ABC Tehran" would pass.
    const auto open = drawing.find('>', start) + 1;
    const std::string ribbon = drawing.substr(open, drawing.find('<', open) - open);
    EXPECT_TRUE(crest["name"].get<std::string>().starts_with(ribbon)) << crest << " wears " << ribbon;
  }
}

TEST_F(Data, StoriesHavePicturesAndTagTeamsByTheirNames) {
  for (const Json& story : config["story"]) {
    const std::string url = story["image_url"];
    ASSERT_TRUE(url.starts_with(backend->Address())) << url;
    // Send puts the address in front again, so it is cut off here. The answer is a picture and not
    // JSON, which is why Ask would not do, and a PNG file starts with these four bytes.
    EXPECT_TRUE(Send("GET " + url.substr(backend->Address().size())).text.starts_with("\x89PNG")) << url;
    for (const Json& tag : story.value("tags", Json::array())) {
      // The whole tag is sent as the request, so it has to carry the team's user id next to the
      // text shown.
      EXPECT_EQ(Ask("GET /api/profile/others/", tag)["team"]["name"], tag["text"]);
    }
  }
}

TEST(OfflineAnswers, AreWhatTheBackendSays) {
  // Compares parsed values, so the spacing of the recorded file does not matter. Each difference
  // becomes one step with the path where it occurs.
  const Json changes = Json::diff(Json::parse(ReadText(ResourceFolder() / "offline_answers.json")),
                                  Json::parse(RecordOfflineAnswers(ConfigFolder())));
  // The message is built only when the check fails; otherwise `at(0)` would throw on the empty
  // list.
  EXPECT_TRUE(changes.empty())
      << "run velmora-server --record-offline resources/offline_answers.json; first change: "
      << changes.at(0).at("path");
}

}  // namespace
}  // namespace server
