/*
 * Tests how a team fills, checks, changes and rates its lineup. The cards are in playerCollection,
 * while arrange holds only their pk values by slot, so each operation has to keep the two in step.
 * The first tests build small teams with Card and EvenTeam and need no world; the later ones use a
 * ModelWorld for templates, items and the signed-in user.
 */
#include <gmock/gmock.h>

#include "tests/support/model_world.h"

namespace model {
namespace {

using enum PlayerRarity;
using testing::ElementsAre;
using testing::IsEmpty;

PlayerPtr Card(const std::string& pk, Post post, int rating, PlayerRarity rarity = Rki) {
  auto card =
      std::make_shared<PlayerClass>(PlayerClass{.pk = pk, .id = "T" + pk, .post = post, .rarity = rarity});
  // Equal powers make the overall rating the same for any post, so a test can choose it directly.
  for (const auto& power : engine::kEnumMembers<PlayerPowers>) card->power.Set(power.value, rating);
  return card;
}

TeamClass EvenTeam(int rating) {
  TeamClass team;
  for (const LineupSlot& slot : kLineupSlots) {
    // The pk is the card's position, so an untouched team is arranged as "0" to "6" in slot order.
    team.AddPlayer(Card(std::to_string(team.playerCollection.size()), slot.post, rating));
  }
  team.MakeArrange();
  return team;
}

TEST(Team, MakeArrangePrefersRatingThenRarityThenOrder) {
  TeamClass team = EvenTeam(70);
  team.AddPlayer(Card("pro", Post::OH, 70, Pro));
  team.AddPlayer(Card("tall", Post::MB, 71));
  const TeamClass before = team;
  ASSERT_TRUE(team.MakeArrange());
  // "pro" wins its post by rarity at an equal 70 and "tall" wins by rating. For the second places
  // "1" comes before "4" and "2" before "6", because they were added earlier.
  EXPECT_EQ(team.arrange, (TeamArrangeClass{"0", "pro", "tall", "3", "1", "5", "2"}));
  // The collection is reordered as well: its first seven cards follow the slots, and the last slot
  // now belongs to "2".
  EXPECT_EQ(team.playerCollection[6]->pk, "2");
  EXPECT_FALSE(team.IsSameArrange(before));
  EXPECT_TRUE(team.IsPostExistInBench(Post::OH));
  EXPECT_FALSE(team.IsPostExistInBench(Post::S));
}

TEST(Team, ValidationEmptiesDuplicatesStrangersAndWrongPosts) {
  TeamClass team = EvenTeam(70);
  team.playerCollection[3]->rarity = Pro;
  // Slot 5 is the libero's. "5" is refused in the second slot for its post, yet its later use
  // still counts as a duplicate, so both become empty.
  team.arrange = {"0", "5", "2", "gone", "4", "5", "2"};
  EXPECT_FALSE(team.IsArrangeValid());
  EXPECT_EQ(team.arrange, (TeamArrangeClass{"0", "", "2", "", "4", "", ""}));
  // The captain falls to the card with the highest rarity, although "3" has no slot at this point.
  EXPECT_EQ(team.capitan, "3");

  // "T1" is the id of card "1" and not its pk, and the check leaves it in place.
  team.capitan = "T1";
  team.IsArrangeValid();
  EXPECT_EQ(team.capitan, "T1");
}

TEST(Team, SubstitutionKeepsLiberosToTheirSlot) {
  TeamClass team = EvenTeam(70);
  team.AddPlayer(Card("libero", Post::L, 60));
  team.AddPlayer(Card("hitter", Post::OH, 60));
  const auto swap = [&](const char* a, const char* b) {
    return team.Substitution(team.GetPlayer(a), team.GetPlayer(b));
  };
  EXPECT_FALSE(swap("libero", "6"));
  EXPECT_FALSE(swap("1", "libero"));
  EXPECT_FALSE(swap("libero", "hitter"));
  // GetPlayer finds no such card, so Substitution must cope with an absent player and refuse.
  EXPECT_FALSE(swap("1", "stranger"));
  EXPECT_TRUE(swap("libero", "5"));
  EXPECT_TRUE(swap("1", "hitter"));
  EXPECT_EQ(team.arrange, (TeamArrangeClass{"0", "hitter", "2", "3", "4", "libero", "6"}));
  EXPECT_EQ(team.GetPlayerInArea(Post::OH, true)->pk, "hitter");
}

TEST(Team, MmrCountsStarsExceptTheLibero) {
  TeamClass team = EvenTeam(75);
  for (const char* pk : {"0", "1", "4", "5"}) team.GetPlayer(pk)->rarity = Str;
  team.AddPlayer(Card("bench", Post::OP, 99, Str));
  // The base is 75. The stars in the lineup raise it, but not the libero "5" and not the star on
  // the bench.
  EXPECT_EQ(team.GetMmrPoint(), 112);
  EXPECT_EQ(team.GetPlayerCount(Str, true), 4);
  EXPECT_EQ(team.GetPlayerInArea(Post::OH, true)->pk, "4");

  // This removes "6", which still has a slot. A lineup with a gap is worth 0 points and cannot be
  // arranged again.
  team.playerCollection.resize(6);
  EXPECT_EQ(team.GetMmrPoint(), 0);
  EXPECT_FALSE(team.GetPlayerInArea(Post::S, false));
  EXPECT_FALSE(team.MakeArrange());
}

TEST(Team, RepairedArrangementIsSavedOnlyForTheSignedInUser) {
  test::ModelWorld world;
  GetProfileResponse answer = test::SampleProfile();
  // With only seven cards there is no bench, so the repair has one way to fill the slots.
  answer.players.resize(kLineupSize);
  answer.team.arrange.S = "gone";

  ProfileClass other;
  other.Set(answer, Meta().GameItemDataControl);
  EXPECT_EQ(other.team.arrange.S, "p01");
  EXPECT_THAT(world.SentTo(api::kChangeArrange), IsEmpty());

  world.LoadProfile(answer);
  ASSERT_EQ(world.SentTo(api::kChangeArrange).size(), 1u);
  EXPECT_THAT(world.SentTo(api::kChangeArrange)[0], testing::StartsWith(R"({"S":"p01","OH1":)"));
  // The other profile was set from the same answer, so its points are what the request should
  // carry.
  EXPECT_THAT(world.SentTo(api::kChangeArrange)[0],
              testing::EndsWith(R"("overall":)" + std::to_string(other.team.GetMmrPoint()) + "}"));
}

TEST(Team, DressingFieldsAGuestAndStopsAtAFault) {
  const test::ModelWorld world;
  TeamClass team;
  team.Clone(UserProfile().team);
  const auto dress = [&](const TeamChanges& changes) {
    return team.ApplayChange(changes, Meta().GameItemDataControl, Meta().PlayerDataControl);
  };
  EXPECT_TRUE(dress({{TeamChangeNode::logo, "13"}, {TeamChangeNode::player, "P51"}}));
  // Dressing the same guest again must not add a second card. The guest has the pk "-1", which
  // takes the S slot.
  EXPECT_TRUE(dress({{TeamChangeNode::player, "P51"}}));
  EXPECT_EQ(team.arrange.S, "-1");
  EXPECT_EQ(team.playerCollection.size(), UserProfile().team.playerCollection.size() + 1);
  // Clone copies the cards themselves, so dressing this team cannot change the user's own.
  EXPECT_NE(team.GetPlayer("p02"), UserProfile().team.GetPlayer("p02"));

  EXPECT_FALSE(
      dress({{TeamChangeNode::homekit, "PER_H"}, {TeamChangeNode::logo, "x"}, {TeamChangeNode::name, "n"}}));
  EXPECT_FALSE(dress({{TeamChangeNode::player, "nobody"}}));
  EXPECT_EQ(team.homeKit->itemId, "PER_H");
  EXPECT_EQ(team.logo, 13);
  EXPECT_EQ(team.name, "Falcons");
}

TEST(Team, BuiltInTeamsSkipUnknownPlayers) {
  const test::ModelWorld world;
  auto table = engine::json::Read<TeamDataControl>(
      R"({"TeamCollection":[{"PlayerCollection":[{"Id":"nobody","Pk":"1"},{"Id":"P03","Pk":"2"}]}]})");
  table.SetPlayers(Meta().PlayerDataControl);
  EXPECT_THAT(table.TeamCollection[0].playerCollection,
              ElementsAre(testing::Pointee(testing::Field(&PlayerClass::post, Post::MB))));
}

}  // namespace
}  // namespace model
