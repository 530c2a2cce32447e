/// A live event's button on the home hub, the same button as the end-of-match box, and the calendar of the
/// events to come.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "events/liveops/challenge_response.h"
#include "model/api/league_records.h"
#include "model/league/leaderboard.h"

namespace ui {
class Text;
}  // namespace ui

namespace screens {

class AlarmUI;

/// Where a button stands: over a slot of the home hub, or in the match end.
enum class ChallengeUIForm { HomeSlot, EndMatchBox };

class ChallengeUI : public engine::Component {
 public:
  enum class ChallengeState { NotActive, NotReachedLevel, InProgress, NotStarted, Ended };

  /// The button over a home slot, built there at first use.
  static ChallengeUI& On(engine::Node& slot);

  /// Binds an event, or none, and shows the button.
  void Init(ChallengePtr event);
  void SetState();
  void Click();
  /// The gift badge: only a carnival with something to collect has one.
  void SetAlarm();
  /// The end-of-match box, as the match ends: the first home button's running challenge, or hidden.
  void InitChallengeOnEndMatch();
  /// The box again with the report's leaderboard rows: the rank it moved by, and the new score counted up.
  void InitChallengeAfterEndMatch(const std::vector<model::LeaderBoardResponse>& entries);
  void RefreshPoint(const model::LeaderBoardResponse& entry);
  void InitCarnival() { SetState(); }
  void InitEndedChallenge() {}

  /// "+9" for a better rank, "-6" for a worse one.
  static std::string RankChangeText(int rank, bool better);

  ui::Text* Title = nullptr;
  ui::Text* Info = nullptr;
  ui::Text* Timer = nullptr;
  engine::Node* Clock = nullptr;
  engine::Node* Lock = nullptr;
  AlarmUI* Alarm = nullptr;
  // Only the end-of-match box has these.
  ui::Text* Score = nullptr;
  ui::Text* Rank = nullptr;
  engine::Node* IncreaseRank = nullptr;
  engine::Node* DecreaseRank = nullptr;
  ui::Text* IncreaseRankText = nullptr;
  ui::Text* DecreaseRankText = nullptr;

  ChallengePtr Challenge;
  std::unique_ptr<model::LeaderBoardClass> LeaderBoard;
  int UserRank = 0;
  int UserScore = 0;
  ChallengeState State = ChallengeState::NotActive;
  /// The home button that the end-of-match box mirrors.
  ChallengeUI* UI = nullptr;
  ChallengeUIForm Form = ChallengeUIForm::HomeSlot;

 private:
  /// The picture of the event's kind on the button or the box.
  void ShowKind(const ChallengeResponse& event);
  void Update() override;
  void Enter(ChallengeState state);
  /// The node that is shown or hidden with the button: the slot for a home button.
  engine::Node& Holder() const;

  engine::Tween counting_;
};

ui::Element Layout(ChallengeUI& button, ChallengeUIForm form = ChallengeUIForm::HomeSlot);

/// One coming event of the calendar.
class ChallengeEventUI : public engine::Component {
 public:
  void Init(ChallengePtr event);
  void ShowFaq();

  /// "فردا", "2 روز دیگه", "3 روز دیگه", the weekday with the date, or the date alone, by the device's clock.
  static std::string DayLabel(std::int64_t startUnix, std::int64_t localNowUnix);
  /// Whole days between the local start and end.
  static int DurationDays(std::int64_t startUnix, std::int64_t endUnix);

  ui::Text* Name = nullptr;
  ui::Text* Duration = nullptr;
  ui::Text* Time = nullptr;
  ChallengePtr Challenge;
};

ui::Element Layout(ChallengeEventUI& row);

class ChallengeCalendarPopupUI : public engine::Component {
 public:
  void ShowPopup();
  void Close();

  engine::Node* ChallengeEventCollection = nullptr;
  std::vector<ChallengeEventUI*> Rows;
};

ui::Element Layout(ChallengeCalendarPopupUI& popup);

}  // namespace screens
