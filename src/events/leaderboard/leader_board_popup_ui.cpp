/*
 * Shows the leaderboards of today, yesterday, this week and last week in one popup, one board at a
 * time. A tab press goes through Load, which replaces `LeaderBoard`, sends the board's request
 * and, on the answer, has Fill turn the members into rows. Fill also finds the user's own row, and
 * FreezeUser keeps a copy of it pinned while the real one is below the view. Update repeats that
 * pinning as the list scrolls and refreshes the countdown to the end of the day. A row can open
 * the profile of its member.
 */
#include "events/leaderboard/leader_board_popup_ui.h"

#include <algorithm>

#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/text/string_tables.h"
#include "engine/tween/ease.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/popups/msg_box.h"
#include "shell/widgets/content_controller_ui.h"
#include "shell/widgets/tabs.h"
#include "squad/profile/profile_popup_ui.h"

namespace screens {
using model::LeaderBoardClass;

namespace {

constexpr int kSecondsADay = 86400;
// The time of one half turn, since each loop of the clock hand covers 180 degrees.
constexpr float kHandTurnSeconds = 6;
constexpr float kProfileDelay = 0.35f;

/// The picture under the number of every rank below the medals.
constexpr int kOtherRank = 4;

bool IsUser(const std::string& user_id) { return user_id == core::NewFolder::Instance->CurrentUser.userId; }

}  // namespace

void LeaderBoardMemberUI::Init(const model::LeaderBoardMemberClass& member) {
  // Kept because ShowProfile needs the user id later, when the row is tapped.
  Member = member;
  const bool podium = member.rank >= 1 && member.rank <= 3;
  // `Backgrounds` needs at least four entries: three for the podium and one for everybody else.
  // Rank 2 takes entry 1, the picture "ranks/2" and no number; rank 7 takes entry 3, the picture
  // "ranks/4" and its number on top.
  Background->style = *Backgrounds.at(podium ? member.rank - 1 : 3);
  // The medals of the first three; every other rank on the plate that the league tables use.
  Medal->SetSprite("ranks/" + std::to_string(podium ? member.rank : kOtherRank));
  Rank->SetActive(!podium);
  Rank->SetText(std::to_string(member.rank));
  Logo->SetSprite(Catalogue().GetTeamLogo(member.teamLogo));
  const bool mine = IsUser(member.userId);
  // Team names are typed by their users, and are shown as they were typed.
  const std::string team = engine::Literal(member.teamName);
  TeamName->SetText(mine ? core::Extention::GetLocalizedStringOrText("UiTable", "You") + " " + team : team);
  UserBackground->SetActive(mine);
  Highlight->SetActive(mine);
  Level->SetText(std::to_string(member.level));
  Score->SetText(Grouped(member.score));
  SetActive(true);
}

void LeaderBoardMemberUI::ShowProfile() {
  // The user's own profile is already loaded, so it is shown directly and no request is sent.
  if (IsUser(Member.userId)) {
    return UiHandler::Instance->ProfilePopup->Init(&model::UserProfile(), kProfileDelay, true);
  }
  model::Backend().Send(model::api::kGetOthersProfile, {Member.userId},
                        Guard([this](const core::HttpResponse<model::GetProfileResponse>& answer) {
                          if (!answer.Succeeded()) return ShowMessage({.description = "ConnectionFailed"});
                          // The popup shows it for as long as it is open, which outlasts this call.
                          OtherProfile = std::make_unique<model::ProfileClass>();
                          OtherProfile->Set(answer.SerializedBody, model::Meta().GameItemDataControl);
                          UiHandler::Instance->ProfilePopup->Init(OtherProfile.get(), kProfileDelay, false);
                        }));
}

void LeaderBoardPrizeUI::Init(const std::optional<model::EarnShopClass>& earn) {
  // All parts start hidden, and the switch then shows only those that fit the prize's type, so a
  // reused view keeps nothing of its last prize.
  for (engine::Node* part : {&Pack->node(), &GameItem->node(), Gem, Coin, &Amount->node()}) {
    part->SetActive(false);
  }
  // No prize for this rank hides the whole view, not just its parts.
  if (!earn) return SetActive(false);
  switch (earn->Type()) {
    case model::ShopItemType::Pack:
      Pack->SetSprite(Catalogue().GetShopItemPicture(earn->FirstPack()));
      Pack->SetActive(true);
      break;
    case model::ShopItemType::Gem:
    case model::ShopItemType::Coin: {
      // Gems and coins share the one amount label, so this picks both the icon and the number that
      // goes with it.
      const bool gem = earn->Type() == model::ShopItemType::Gem;
      (gem ? Gem : Coin)->SetActive(true);
      Amount->SetText("×" + Grouped(gem ? earn->gem : earn->coin));
      Amount->SetActive(true);
      break;
    }
    default: break;
  }
  SetActive(true);
}

void LeaderBoardPopupUI::ShowPopup() {
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
  clock_.Kill();
  // A killed turn leaves the hand wherever it was, so each opening starts it upright again.
  ClockHandle->SetLocalEulerAngles({0, 0, 0});
  clock_ = engine::tween::LocalRotateBy(*ClockHandle, {0, 0, -180}, kHandTurnSeconds)
               .SetEase(engine::Ease::Flash)
               .SetLoops(engine::kForever, engine::LoopType::Incremental);
}

void LeaderBoardPopupUI::Close() {
  // The turn loops forever and would otherwise go on behind the closed popup.
  clock_.Kill();
  UiHandler::Instance->HidePopup(node());
}

void LeaderBoardPopupUI::Choose(int tab) { TabGroup->Select(tab); }

void LeaderBoardPopupUI::DayTab() {
  Choose(kToday);
  // Of the two day buttons, the one for the board on view is hidden; LastDayTab sets them the
  // other way round.
  TodayButton->SetActive(false);
  LastdayButton->SetActive(true);
  Init("day");
}

void LeaderBoardPopupUI::WeekTab() {
  Choose(kThisWeek);
  Init("week");
}

void LeaderBoardPopupUI::LastDayTab() {
  Choose(kYesterday);
  TodayButton->SetActive(true);
  LastdayButton->SetActive(false);
  // Yesterday comes from the same named board as today, but through another request and another
  // list of rows.
  Load(model::kDayLeaderboard, true, &LeaderBoardClass::lastDayLeaderBoard,
       &LeaderBoardClass::GetLastDayLeaders);
}

void LeaderBoardPopupUI::LastWeekTab() {
  Choose(kLastWeek);
  Load(model::kWeekLeaderboard, false, &LeaderBoardClass::lastWeekLeaderBoard,
       &LeaderBoardClass::GetLastWeekLeaders);
}

void LeaderBoardPopupUI::Init(const std::string& name) {
  // "day" and "week" are short names for the two boards; any other name is used as it stands.
  const std::string board = name == "day"    ? model::kDayLeaderboard
                            : name == "week" ? model::kWeekLeaderboard
                                             : name;
  Load(board, true, &LeaderBoardClass::leaderBoard, &LeaderBoardClass::GetTop);
}

void LeaderBoardPopupUI::Init(std::unique_ptr<LeaderBoardClass> board) {
  // Owning the board here keeps it alive while its request runs, as the callback reads the rows
  // from it by reference.
  LeaderBoard = std::move(board);
  LeaderBoardClass& shown = *LeaderBoard;
  shown.GetTop([this, &shown] { Fill(shown.leaderBoard); });
}

// `rows` and `request` have to belong together: the callback reads the list that `rows` points to,
// so it must be the one that `request` fills.
void LeaderBoardPopupUI::Load(const std::string& name, bool sorted,
                              model::LeaderBoardRows LeaderBoardClass::*rows,
                              void (LeaderBoardClass::*request)(engine::Action)) {
  // An answer for a board that a later tab press replaced dies with it; the last board's user row does not
  // stay pinned over the new one.
  LeaderBoard = std::make_unique<LeaderBoardClass>(name);
  // Cleared before the request goes out, so that no row of the old board stays pinned while the
  // new one loads.
  UserInContent = nullptr;
  FreezeUser();
  LeaderBoardClass& board = *LeaderBoard;
  (board.*request)(Guard([this, &board, rows, sorted] {
    model::LeaderBoardRows& members = board.*rows;
    if (sorted) model::SortRows(members);
    Fill(members);
  }));
}

void LeaderBoardPopupUI::Fill(const model::LeaderBoardRows& members) {
  // Gives one row for each member, so row i shows member i; the search for the user's own row
  // below relies on this.
  ui::Resize(Rows, members.size());
  for (std::size_t i = 0; i < members.size(); ++i) Rows[i]->Init(members[i]);
  Empty->SetActive(members.empty());
  // The list opens at its top; the user's own row, wherever it stands, is pinned at the foot until the list
  // brings it into sight.
  UserInContent = nullptr;
  const auto own = std::ranges::find_if(members, [](const auto& member) { return IsUser(member.userId); });
  if (own != members.end()) {
    // The distance from the start of the list is the row's index: a user found as the 12th member
    // gets Rows[11].
    UserInContent = Rows[static_cast<std::size_t>(own - members.begin())];
    User->Init(*own);
  }
  // Scrolls to the top before FreezeUser, so that the pin is judged by where the rows stand now.
  if (auto* view = Members->Parent()->Get<ui::ScrollView>()) view->SetOffset(0);
  FreezeUser();
}

void LeaderBoardPopupUI::FreezeUser() {
  // A user who is not on the board has no row, and null is passed in its place.
  PinWhileBelow(UserInContent ? &UserInContent->node() : nullptr, User->node(), *EmptyMember);
}

std::optional<model::EarnShopClass> LeaderBoardPopupUI::GetLeadersPrize(int rank) const {
  // The first entry with this rank wins; a rank without an entry has no prize.
  for (const auto& entry : leaderboardPrizeData) {
    if (entry.rank == rank) return entry.earn;
  }
  return std::nullopt;
}

std::optional<std::string> LeaderBoardPopupUI::Countdown(int second_of_day) {
  // At second 82800 of the day 3600 are left, so the timer shows one hour. From 86400 on there is
  // nothing to count and the caller leaves the timer's text as it is.
  const int left = kSecondsADay - second_of_day;
  if (left <= 0) return std::nullopt;
  return core::Extention::ToTime(left, "h:m:s");
}

void LeaderBoardPopupUI::Update() {
  // Runs before the clock is looked up, so the user's row stays pinned correctly even when there
  // is no clock.
  FreezeUser();
  const core::UnixTimeCtrl* clock = core::UnixTimeCtrl::ins;
  if (clock == nullptr) return;
  if (const auto left = Countdown(clock->Now_second)) Timer->SetText(*left);
}

}  // namespace screens
