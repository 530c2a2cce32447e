/// The user's progress in the carnival quests, as the server counts it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

#include "core/util/converters.h"

namespace model {

BOOST_DEFINE_ENUM_CLASS(QuestType, None, Play, Win, Point, PointDiffrence, LevelUp, BallBasket, CriticalShoot,
                        RiskyShoot, Ace, Block, Pipe, SpeedSpike)

struct UserQuestClass {
  std::string quest_id;
  std::map<QuestType, int> progress;
  /// The steps whose prize has been taken.
  std::vector<std::string> take;

  /// Takes the counters that `quest` carries, and its taken steps if it lists any.
  void Update(const UserQuestClass& quest);
  int GetProgress(QuestType type) const;
  bool IsPrizeTaken(std::string_view step_id) const;

  using JsonConverters = engine::json::Converters<
      engine::json::Convert<&UserQuestClass::progress, core::SafeDictionaryConverter<QuestType, int>>>;
};
BOOST_DESCRIBE_STRUCT(UserQuestClass, (), (quest_id, progress, take))

using UserQuestPtr = std::shared_ptr<UserQuestClass>;

class QuestProfile {
 public:
  std::vector<UserQuestPtr> QuestCollection;

  void Set(const std::vector<UserQuestClass>& quests);
  void Update(const std::vector<UserQuestClass>& quests);
  /// Null for a quest that the user has not touched.
  UserQuestPtr Get(std::string_view quest_id) const;
  /// In every quest.
  void AddProgress(QuestType type, int value);
};

}  // namespace model
