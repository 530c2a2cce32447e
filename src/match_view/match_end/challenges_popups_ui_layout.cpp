#include "events/quests/quest_popup_ui.h"
#include "match_view/match_end/challenges_popups_ui.h"
#include "shell/theme/parts.h"

namespace screens {
using namespace ui;
using namespace theme;

namespace {

constexpr int kQuestPopups = 3;
/// In the middle of the band between the header's counters (which end 63 below the top) and the board
/// (which starts 115 below it), with room to both.
constexpr float kBelowHeader = 71;

}  // namespace

Element Layout(ChallengesPopupsUI& popups) {
  std::vector<Element> notices;
  for (int i = 0; i < kQuestPopups; ++i) notices.push_back(Widget<QuestPopupUI>().Bind(popups.QuestPopups));
  // Above the screen until the answer has come.
  return Row(kGap)
      .Children(notices)
      .Named("ChallengesPopupsUI")
      .Anchor(kTop, 0, ChallengesPopupsUI::kSlide - kBelowHeader);
}

}  // namespace screens
