/// The named leaderboards: today's and this week's top rows, yesterday's and last week's winners, and a
/// countdown to the end of the server's day.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "model/league/leaderboard.h"
#include "model/profile/profile_class.h"

namespace ui {
class Box;
class Image;
class Text;
}  // namespace ui

namespace screens {

class TabGroupUI;

class LeaderBoardMemberUI : public engine::Component {
 public:
  void Init(const model::LeaderBoardMemberClass& member);
  void ShowProfile();

  /// Rank 1, 2, 3 and any other.
  std::array<const ui::BoxStyle*, 4> Backgrounds{};
  ui::Box* Background = nullptr;
  engine::Node* UserBackground = nullptr;
  engine::Node* Highlight = nullptr;
  ui::Image* Medal = nullptr;
  ui::Text* Rank = nullptr;
  ui::Text* TeamName = nullptr;
  ui::Text* Level = nullptr;
  ui::Text* Score = nullptr;
  ui::Image* Logo = nullptr;
  model::LeaderBoardMemberClass Member;
  /// Another team's profile, while the profile popup shows it.
  std::unique_ptr<model::ProfileClass> OtherProfile;
};

/// One prize of a board's ranks.
class LeaderBoardPrizeUI : public engine::Component {
 public:
  /// Hides itself without a bundle.
  void Init(const std::optional<model::EarnShopClass>& earn);

  ui::Image* Pack = nullptr;
  ui::Image* GameItem = nullptr;
  engine::Node* Gem = nullptr;
  engine::Node* Coin = nullptr;
  ui::Text* Amount = nullptr;
};

class LeaderBoardPopupUI : public engine::Component {
 public:
  /// The tabs, in their order.
  enum Tab { kToday, kThisWeek, kYesterday, kLastWeek };

  void ShowPopup();
  void Close();
  void DayTab();
  void WeekTab();
  void LastDayTab();
  void LastWeekTab();
  /// "day" and "week" stand for the daily and weekly boards; any other text names a board.
  void Init(const std::string& name);
  /// Loads and shows the top rows of a board.
  void Init(std::unique_ptr<model::LeaderBoardClass> board);
  std::optional<model::EarnShopClass> GetLeadersPrize(int rank) const;

  /// The seconds left of the server's day as "hh:mm:ss", or nothing once it is over.
  static std::optional<std::string> Countdown(int second_of_day);

  std::unique_ptr<model::LeaderBoardClass> LeaderBoard;
  engine::Node* Members = nullptr;
  std::vector<LeaderBoardMemberUI*> Rows;
  /// A copy of the user's row, pinned over the foot of the list while the row itself lies there or below;
  /// the spacer under the rows lets the list scroll the row itself up above the copy.
  LeaderBoardMemberUI* User = nullptr;
  engine::Node* EmptyMember = nullptr;
  /// The user's row in the list, or none.
  LeaderBoardMemberUI* UserInContent = nullptr;
  TabGroupUI* TabGroup = nullptr;
  engine::Node* TodayButton = nullptr;
  engine::Node* LastdayButton = nullptr;
  engine::Node* Empty = nullptr;
  ui::Text* Timer = nullptr;
  engine::Node* ClockHandle = nullptr;
  std::vector<model::LeaderboardPrizeDataResponse> leaderboardPrizeData;

 private:
  void Update() override;
  /// Replaces the board and asks for one of its lists, which `rows` picks out when the answer comes.
  void Load(const std::string& name, bool sorted, model::LeaderBoardRows model::LeaderBoardClass::*rows,
            void (model::LeaderBoardClass::*request)(engine::Action));
  void Fill(const model::LeaderBoardRows& members);
  void FreezeUser();
  void Choose(int tab);

  engine::Tween clock_;
};

ui::Element Layout(LeaderBoardMemberUI& row);
ui::Element Layout(LeaderBoardPrizeUI& prize);
ui::Element Layout(LeaderBoardPopupUI& popup);

/// What a standings board's list and its pinned copy of the user's row bind.
struct BoardParts {
  std::vector<LeaderBoardMemberUI*>& rows;
  engine::Node*& members;
  /// The room kept at the list's foot while the copy is pinned over it.
  engine::Node*& gap;
  LeaderBoardMemberUI*& user;
};
/// The rows in a scrolling list, and the copy of the user's row that stands over the list's foot.
ui::Element PinnedBoard(BoardParts parts);

}  // namespace screens
