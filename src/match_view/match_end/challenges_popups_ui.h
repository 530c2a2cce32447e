/// The notices that slide in at the end of a match: one for each quest counter that the match moved.
#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "model/api/match_records.h"

namespace screens {

class QuestPopupUI;

class ChallengesPopupsUI : public engine::Component {
 public:
  /// How far the notices slide down into view, and in how long.
  static constexpr float kSlide = 720;
  static constexpr float kSlideSeconds = 0.5f;

  /// Fills a notice for each counter of the answer's running days that differs from the profile's, in the
  /// answer's order while notices last, hides the others and slides them all in.
  void InitQuests(const model::EndMatchResponse& endMatchResponse);

  std::vector<QuestPopupUI*> QuestPopups;
};

ui::Element Layout(ChallengesPopupsUI& popups);

}  // namespace screens
