/// A carnival's days of quests: the box that lists them in the challenge popup, one day, and one quest's
/// row with its progress, its step's prize and the buttons to play on or to collect.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/element.h"
#include "events/liveops/challenge_response.h"
#include "events/quests/quest_records.h"
#include "model/api/event_records.h"

namespace ui {
class Graphic;
class Text;
}  // namespace ui

namespace screens {

class PrizesUI;
class ProgressBarUI;

/// The texts of a quest's condition: the threshold it names and, over several steps, " (2/5)" for the
/// second of five. Two arguments at most, the second empty where there is none to give.
std::vector<std::string> ConditionArguments(const QuestClass& quest, const QuestStep& step);

class QuestConditionUI : public engine::Component {
 public:
  /// Without a quest nothing changes; a quest without steps leaves the row hidden.
  void Init(const ChallengePtr& event, const std::string& questId, const QuestClass* quest,
            const model::UserQuestPtr& record);
  void TakePrize();
  void Go();
  bool IsPrizeAvailable() const;
  bool IsComplete() const;

  ui::Text* Condition = nullptr;
  ProgressBarUI* ProgressBar = nullptr;
  PrizesUI* Prizes = nullptr;
  engine::Node* GoButton = nullptr;
  engine::Node* CollectButton = nullptr;
  engine::Node* Dim = nullptr;

  ChallengePtr Challenge;
  std::optional<QuestClass> QuestConditon;
  model::UserQuestPtr UserQuest;
  std::string QuestId;
  /// Inside `QuestConditon`.
  const QuestStep* CurrentStep = nullptr;

 private:
  void SetButtons();
  void Collected(const model::QuestPrizeResponse& answer);
  int Progress() const;
};

class QuestUI : public engine::Component {
 public:
  void Init(const ChallengePtr& event, const screens::QuestCollection& collection);
  /// Whether a shown row of this day's quests has a prize to collect.
  bool IsNotTakenPrizeExist() const;

  engine::Node* TimerHolder = nullptr;
  ui::Text* Timer = nullptr;
  engine::Node* Lock = nullptr;
  /// The cover's picture.
  ui::Graphic* LockImage = nullptr;
  ui::Text* LockTitle = nullptr;
  /// The rows, the hidden ones and the template among them.
  std::vector<QuestConditionUI*> Rows;

  ChallengePtr Challenge;
  std::optional<screens::QuestCollection> QuestCollection;

 private:
  void Update() override;
  void OrderRows();
  void SetLock();
  /// The running day's countdown; a day that has not begun or is over shows none, and no empty pill.
  void ShowCountdown();
};

class ChallengeQuestBoxUI : public engine::Component {
 public:
  /// Lists the event's days that the quest configuration knows, in the event's order.
  void Init(const ChallengePtr& event);
  bool IsNotTakenPrizeExist();
  /// Brings the running day to the top of the list, once the frame is laid out.
  engine::Task ScrollToDay();
  /// Where the list may come to rest: each day's top and the gap above each of its rows, so that the list
  /// never stops on a row cut by its top edge, whoever moved it.
  std::vector<float> RowStops() const;

  /// The list; its first child is the template of the days.
  engine::Node* QuestCollection = nullptr;
  /// The event's time left; it stands outside the box, on the line of the menu that holds it.
  ui::Text* Timer = nullptr;
  std::vector<QuestUI*> Days;

  ChallengePtr Challenge;
  std::vector<screens::QuestCollection> LiveOpsQuests;

 private:
  void Update() override;
  void FindQuests();
};

ui::Element Layout(QuestConditionUI& row);
ui::Element Layout(QuestUI& day);
ui::Element Layout(ChallengeQuestBoxUI& box);

}  // namespace screens
