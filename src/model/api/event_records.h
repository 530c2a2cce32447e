/// What the calls for challenge and quest prizes send and receive.
#pragma once

#include <optional>
#include <string>
#include "engine/json/record.h"

#include "model/items/item_response.h"
#include "model/profile/quest_profile.h"
#include "model/profile/temporary_data.h"

namespace model {

struct ChallengePrizeRequest {
  std::string challenge_id;
  std::string prize_id;
};
BOOST_DESCRIBE_STRUCT(ChallengePrizeRequest, (), (challenge_id, prize_id))

struct CarnivalPrizeResponse {
  ItemList earn;
  TemporaryDataClass temporary_data;

  bool Complete() const { return !earn.empty() || !temporary_data.challengeTakenPrize.empty(); }
};
BOOST_DESCRIBE_STRUCT(CarnivalPrizeResponse, (), (earn, temporary_data))

struct QuestPrizeRequest {
  std::string quest_id;
  std::string step_id;
  /// The carnival that the quest belongs to.
  std::optional<std::string> challenge_id;
};
BOOST_DESCRIBE_STRUCT(QuestPrizeRequest, (), (quest_id, step_id, challenge_id))

struct QuestPrizeResponse {
  /// The quest's progress after the claim.
  UserQuestClass quest;
  ItemList earn;
};
BOOST_DESCRIBE_STRUCT(QuestPrizeResponse, (), (quest, earn))

}  // namespace model
