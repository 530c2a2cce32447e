/// What the calls about the club and its players send and receive.
#pragma once

#include <optional>
#include <string>
#include <vector>
#include "engine/json/record.h"

#include "model/api/profile_records.h"

namespace model {

struct ChangeTeamNameRequest {
  std::string name;
};
BOOST_DESCRIBE_STRUCT(ChangeTeamNameRequest, (), (name))

using ChangeTeamNameResponse = ChangeTeamNameRequest;

struct GameItemAddRequest {
  /// The name of a `GameItemType`, in lower case.
  std::string type;
  std::string item_id;

  GameItemAddRequest() = default;
  GameItemAddRequest(GameItemType kind, std::string id);
};
BOOST_DESCRIBE_STRUCT(GameItemAddRequest, (), (type, item_id))

struct GameItemAddResponse {
  ItemResponse cost;
  ItemList earn;
};
BOOST_DESCRIBE_STRUCT(GameItemAddResponse, (), (cost, earn))

/// Item ids; a slot that is absent stays as it is.
struct GameItemSelectItemsRequest {
  std::optional<std::string> kit1;
  std::optional<std::string> kit2;
  std::optional<std::string> logo;
  std::optional<std::string> ball;
  std::optional<std::string> skin;
};
BOOST_DESCRIBE_STRUCT(GameItemSelectItemsRequest, (), (kit1, kit2, logo, ball, skin))

struct GameItemSelectRequest {
  GameItemSelectItemsRequest items;
};
BOOST_DESCRIBE_STRUCT(GameItemSelectRequest, (), (items))

struct PlayerLevelUpRequest {
  /// The card's `pk`.
  std::string id;
};
BOOST_DESCRIBE_STRUCT(PlayerLevelUpRequest, (), (id))

struct PlayerLevelUpResponse {
  ProfileResponse profile;
  PlayerResponse player;
  std::vector<UserQuestClass> quests;

  bool Complete() const { return player.level > 0; }
};
BOOST_DESCRIBE_STRUCT(PlayerLevelUpResponse, (), (profile, player, quests))

struct BuyPlayerRequest {
  std::string player_id;
  int level = 0;
  int card = 0;
  PlayerRarity rarity = PlayerRarity::None;
};
BOOST_DESCRIBE_STRUCT(BuyPlayerRequest, (), (player_id, level, card, rarity))

struct AddCardRequest {
  /// The card's `pk`.
  std::string id;
};
BOOST_DESCRIBE_STRUCT(AddCardRequest, (), (id))

}  // namespace model
