/*
 * Finds stored messages by topic with a linear scan; reads hand out a copy, so only Update changes
 * the collection.
 */
#include "model/profile/feedback.h"

#include "model/look_up.h"

namespace model {

std::optional<FeedbackClass> FeedbackProfile::Get(Categories category) const {
  return FindCopy(feedbackCollection, [&](const FeedbackClass& entry) { return entry.category == category; });
}

void FeedbackProfile::Update(Categories category, const std::string& feedback) {
  for (FeedbackClass& entry : feedbackCollection) {
    if (entry.category != category) continue;
    entry.feedback = feedback;
    // The stored answer belonged to the message just replaced.
    entry.response.clear();
  }
}

}  // namespace model
