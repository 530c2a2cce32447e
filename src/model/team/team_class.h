/// A team: its club colours, its cards and its lineup.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "model/api/answer.h"
#include "model/items/game_item.h"
#include "model/player/player_class.h"
#include "model/team/team_arrange.h"

namespace model {

class GameItemDataControl;
class PlayerDataControl;

struct TeamResponse {
  std::string name;
  int logo_id = 1;
  std::string ball = "01";
  std::string home_kit = "01";
  std::string away_kit = "02";
  std::string capitan;
  ArrangeResponse arrange;
};
BOOST_DESCRIBE_STRUCT(TeamResponse, (), (name, logo_id, ball, home_kit, away_kit, capitan, arrange))

enum class TeamChangeNode { homekit, awayKit, logo, name, player };
using TeamChanges = std::map<TeamChangeNode, std::string>;

/// A plain copy shares the cards; `Clone` makes copies of them.
class TeamClass {
 public:
  std::string id;
  std::string name;
  int logo = 0;
  /// Catalogue items; each is null when the catalogue lacks it.
  GameItemPtr ball;
  GameItemPtr homeKit = std::make_shared<GameItemMetaClass>();
  GameItemPtr awayKit = std::make_shared<GameItemMetaClass>();
  /// A player's `pk` or template id.
  std::string capitan;
  /// Entries 0 to 6 are the lineup in the order of `kLineupSlots`, the rest is the bench. None is null.
  std::vector<PlayerPtr> playerCollection;
  TeamArrangeClass arrange;

  /// Fills the team from the server's answer; a card that the team already has stays the same object.
  /// An unusable arrangement is made anew, and saved if this is the signed-in user's team.
  void Set(const TeamResponse& team, const std::vector<PlayerResponse>& players,
           const GameItemDataControl& catalogue);
  bool Clone(const TeamClass& team);
  /// Dresses an opponent. Stops at the first change that cannot be made, and answers false then.
  bool ApplayChange(const std::optional<TeamChanges>& changes, const GameItemDataControl& catalogue,
                    const PlayerDataControl& templates);

  bool HasLineup() const { return std::ssize(playerCollection) >= kLineupSize; }
  /// Both are 0 without a full lineup.
  int OverallRating() const;
  int GetMmrPoint() const;

  /// Null when nobody has that `pk` or template id.
  PlayerPtr GetPlayer(std::string_view pk_or_id) const;
  /// The lineup's player at a post, or with `weak_oh` the weaker outside hitter; null without a full lineup.
  PlayerPtr GetPlayerInArea(Post post, bool weak_oh) const;
  /// The player's entry in the list, or -1.
  int IndexOf(const ConstPlayerPtr& player) const;
  int GetPlayerCount(PlayerRarity rarity, bool just_lineup) const;
  bool IsPostExistInBench(Post post) const;
  /// By template id alone.
  bool CheckHasPlayer(std::string_view player_id) const;
  /// Whether both wear the same kits and logo and play with the same ball.
  bool isSameTeam(const TeamClass& team) const;
  /// Whether both lineups are equally strong at every post.
  bool IsSameArrange(const TeamClass& team) const;

  void AddPlayer(PlayerPtr player);
  void SwapKits() { std::swap(homeKit, awayKit); }
  void SetCapitan();

  /// Empties the slots that hold a wrong player, and finds a captain if there is none.
  bool IsArrangeValid();
  /// Orders the list by the arrangement.
  void SetArrange();
  /// Fills every slot with the best player for it; false when a post is short of players.
  bool MakeArrange();
  /// The one way to exchange two players; false, changing nothing, when the rules forbid it.
  bool Substitution(const ConstPlayerPtr& player1, const ConstPlayerPtr& player2);
  void SwapPlayerInList(const ConstPlayerPtr& player, int index);
  /// Saves the arrangement and the MMR on the server.
  void ChangeArrange(core::ResponseCallback<ChangeArrangeResponse> callback = {}) const;

 private:
  void SetCards(const std::vector<PlayerResponse>& players);
  bool FieldGuest(std::string_view player_id, const PlayerDataControl& templates);
  void RefreshArrange();
};
BOOST_DESCRIBE_STRUCT(TeamClass, (),
                      (id, name, logo, ball, homeKit, awayKit, capitan, playerCollection, arrange))

/// The built-in teams; the first one is the opponent of the tutorial matches.
class TeamDataControl {
 public:
  std::vector<TeamClass> TeamCollection;

  /// Turns every player entry into a copy of its template; one without a template is dropped.
  void SetPlayers(const PlayerDataControl& templates);
};
BOOST_DESCRIBE_STRUCT(TeamDataControl, (), (TeamCollection))

}  // namespace model
