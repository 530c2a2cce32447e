/// The full-screen view of one live event: a contest's leaderboard and rank prizes, or a carnival's quest
/// days and point bar; and the popup that tells how a finished contest ended.
#pragma once

#include <vector>

#include "engine/ui/element.h"
#include "events/liveops/challenge_response.h"
#include "model/items/prize.h"
#include "model/league/leaderboard.h"
#include "model/league/league_config.h"

namespace model {
class LeagueClass;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class LeaderBoardMemberUI;
class LeaguePrizeItemUI;
class PrizesUI;
class ProgressBarUI;

class ChallengeLeaderBoardBoxUI : public engine::Component {
 public:
  void Init(model::LeaderBoardClass* leaderBoard, ChallengePtr event);
  /// Pins the user's row under the list while the user's own row is out of view below it.
  void FreezeUser();

  engine::Node* Members = nullptr;
  std::vector<LeaderBoardMemberUI*> Rows;
  LeaderBoardMemberUI* User = nullptr;
  engine::Node* EmptyMember = nullptr;
  ui::Text* Timer = nullptr;
  ui::Text* TimerText = nullptr;
  ChallengePtr Challenge;
  model::LeaderBoardClass* LeaderBoard = nullptr;
  LeaderBoardMemberUI* UserInContent = nullptr;

 private:
  void Update() override;
  void Fill();
};

/// One rank's prize.
class ChallengePrizeItemUI : public engine::Component {
 public:
  void Init(const model::EarnShopClass& earn);
  void Init(const model::LeaguePrizeDataResponse& prize) { Init(prize.earn); }

  PrizesUI* Prizes = nullptr;
  ui::Text* RankText = nullptr;
};

class ChallengeRankPrizeBoxUI : public engine::Component {
 public:
  void InitPrizes(ChallengePtr event);
  /// The top prizes of the league's tier, one item each as far as the items go.
  void InitPrizes(const model::LeagueClass& league);

  engine::Node* Prizes = nullptr;
  /// Slot i holds the prize of rank i + 1.
  std::vector<ChallengePrizeItemUI*> Slots;
  /// The league form's items.
  std::vector<LeaguePrizeItemUI*> LeagueItems;
  ChallengePtr Challenge;
};

/// One point prize of a carnival, on the bar at its point.
class CarnivalPrizeItemUI : public engine::Component {
 public:
  void Init(const model::EarnShopClass& earn);
  void Init(ChallengePtr event, std::shared_ptr<model::LeaguePrizeDataResponse> prize);
  void TakePrize();
  bool IsPrizeAvailable() const;

  bool WithoutSign = false;
  ui::Box* Image = nullptr;
  PrizesUI* Prizes = nullptr;
  engine::Node* ClaimButton = nullptr;
  ui::Text* TargetAmount = nullptr;
  std::shared_ptr<model::LeaguePrizeDataResponse> Prize;
  ChallengePtr Challenge;

 private:
  /// A claim waits for its answer; a second tap meanwhile sends nothing.
  bool claiming_ = false;
};

/// A mark on the point bar where a prize stands.
class ChallengeSlicerUI : public engine::Component {};

class ChallengePointPrizeBoxUI : public engine::Component {
 public:
  void InitPrizes(ChallengePtr event, float delay);
  bool IsNotTakenPrizeExist() const;

  engine::Node* Prizes = nullptr;
  std::vector<CarnivalPrizeItemUI*> Items;
  engine::Node* Slicers = nullptr;
  std::vector<ChallengeSlicerUI*> SlicerMarks;
  ProgressBarUI* ProgressBar = nullptr;
  ChallengePtr Challenge;
  int maxPoint = 0;
  /// How many items the last fill used.
  std::size_t shown = 0;
};

/// The user's challenge points for the event; 0 when there are none.
int ChallengePoints(const ChallengeResponse& event);
/// Where a prize of `point` stands on a bar of `maxPoint`, from 0 to 1; a bar without length puts every
/// prize at its end.
float BarPlace(int point, int maxPoint);

class ChallengeMenu : public engine::Component {
 public:
  void ShowPopup(ChallengePtr event, model::LeaderBoardClass* leaderBoard);
  void Init(ChallengePtr event, model::LeaderBoardClass* leaderBoard);
  void Close();
  void ShowCalendar();
  void ShowInfo();
  /// Redraws the point bar after 1.5 s, once a quest prize has landed.
  void RefreshPointPrizeBox();
  bool IsNotTakenPrizeExist(ChallengePtr event);

  ui::Text* Title = nullptr;
  ui::Text* ShortDescription = nullptr;
  ui::Text* LongDescription = nullptr;
  ChallengeLeaderBoardBoxUI* ChallengeLeaderBoardBox = nullptr;
  /// Where the carnival's quest days go.
  engine::Node* ChallengeQuestBox = nullptr;
  ChallengeRankPrizeBoxUI* ChallengeRankPrizeBox = nullptr;
  ChallengePointPrizeBoxUI* ChallengePointPrizeBox = nullptr;
  /// Where earned challenge points fly to.
  engine::Node* CPointIconPosition = nullptr;
  /// The carnival's time left, which its quest box counts down.
  engine::Node* CarnivalTime = nullptr;
  ui::Text* CarnivalTimer = nullptr;
  ChallengePtr Challenge;
};

class ChallengeResultUI : public engine::Component {
 public:
  void ShowPopup(const model::PrizeResponse& prize, engine::Action end);
  void Click();

  ui::Text* Title = nullptr;
  ui::Text* UserRankText = nullptr;
  ui::Text* ChampionText = nullptr;
  ui::Text* UserPoint = nullptr;
  ui::Text* ChampionPoint = nullptr;
  /// Hidden when nobody won.
  engine::Node* ChampionPanel = nullptr;
  engine::Node* PrizePanel = nullptr;
  std::vector<ui::Image*> PrizeImages;
  PrizesUI* Prizes = nullptr;
  engine::Action End;
};

ui::Element Layout(ChallengeLeaderBoardBoxUI& box);
ui::Element Layout(ChallengePrizeItemUI& item);
ui::Element Layout(ChallengeRankPrizeBoxUI& box);
/// The league menu's form: the top prizes of a tier, `items` of them.
ui::Element Layout(ChallengeRankPrizeBoxUI& box, int items);
ui::Element Layout(CarnivalPrizeItemUI& item);
ui::Element Layout(ChallengeSlicerUI& slicer);
ui::Element Layout(ChallengePointPrizeBoxUI& box);
ui::Element Layout(ChallengeMenu& menu);
ui::Element Layout(ChallengeResultUI& result);

}  // namespace screens
