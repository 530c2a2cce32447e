/// The user's messages to support, one a topic, with their answers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "engine/json/record.h"

namespace model {

BOOST_DEFINE_ENUM_CLASS(Categories, Game, LineUp, League, Club, Shop, Challenge)

struct FeedbackClass {
  std::string version;
  Categories category = Categories::Game;
  std::string feedback;
  /// Empty until support answers.
  std::string response;

  void OnJsonError(std::string_view member) {
    if (member == "category") category = Categories::Game;
  }
};
BOOST_DESCRIBE_STRUCT(FeedbackClass, (), (version, category, feedback, response))

class FeedbackProfile {
 public:
  std::vector<FeedbackClass> feedbackCollection;

  void Set(const std::vector<FeedbackClass>& feedbacks) { feedbackCollection = feedbacks; }
  std::optional<FeedbackClass> Get(Categories category) const;
  /// Replaces the message of a known topic; a new topic arrives with the next profile load.
  void Update(Categories category, const std::string& feedback);
};

}  // namespace model
