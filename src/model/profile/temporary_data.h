/// The user's short-lived progress in live events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

namespace model {

struct TemporaryPointClass {
  /// A challenge's or a quest's id.
  std::string id;
  int point = 0;
};
BOOST_DESCRIBE_STRUCT(TemporaryPointClass, (), (id, point))

struct TemporaryChallengeTakenPrizeClass {
  std::string id;
  std::vector<std::string> prize_id;
};
BOOST_DESCRIBE_STRUCT(TemporaryChallengeTakenPrizeClass, (), (id, prize_id))

struct TemporaryDataClass {
  std::vector<TemporaryPointClass> challengePoint;
  std::vector<TemporaryPointClass> questPoint;
  std::vector<TemporaryChallengeTakenPrizeClass> challengeTakenPrize;
  /// The social channels whose prize has been claimed.
  std::vector<std::string> social_rewards;
};
BOOST_DESCRIBE_STRUCT(TemporaryDataClass, (),
                      (challengePoint, questPoint, challengeTakenPrize, social_rewards))

class TemporaryDataProfile {
 public:
  TemporaryDataClass Data;

  void Set(const TemporaryDataClass& data) { Data = data; }
  /// `point` is the new total.
  void SetChallengePoint(const std::string& challenge_id, int point);
  void SetQuestPoint(const std::string& quest_id, int point);
  std::optional<TemporaryPointClass> GetChallengePoint(std::string_view challenge_id) const;
  std::optional<TemporaryPointClass> GetQuestPoint(std::string_view quest_id) const;
  bool IsPrizeTaken(std::string_view challenge_id, std::string_view prize_id) const;
};

}  // namespace model
