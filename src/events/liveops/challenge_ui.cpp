/*
 * Drives the event button on the home screen, its counterpart after a match, and the calendar of
 * coming events. Init stores an event, SetState picks a state from the user's level and the server
 * clock, and Enter draws it; Update then keeps the countdown running, and Click chooses what to
 * open by that state. After a match, InitChallengeOnEndMatch must run first, because it picks the
 * calendar's button and copies the old rank and score from which InitChallengeAfterEndMatch counts
 * to the new ones. The calendar popup fills one row for each event that has yet to start.
 */
#include "events/liveops/challenge_ui.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/http/new_folder.h"
#include "core/services/notification_handler.h"
#include "core/util/extention.h"
#include "core/util/local_time.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/live_ops_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/popups/tooltips.h"
#include "shell/settings/faq_popups.h"
#include "shell/widgets/switches.h"

namespace screens {
using core::Extention::SetLocalizedStringOrText;
using State = ChallengeUI::ChallengeState;

namespace {

constexpr const char* kPointSprite = "<sprite name=point>  ";

void Show(engine::Node* node, bool shown) {
  if (node) node->SetActive(shown);
}
void Show(ui::Text* text, bool shown) {
  if (text) text->SetActive(shown);
}

// Without a profile the level is 0, so an event with a positive minLvl stays locked.
int UserLevel() { return model::ProfileHandler::Instance ? model::UserProfile().level : 0; }

/// Home's button for an event shows what kind of event it is: a carnival runs over days, a contest crowns
/// its best.
const char* HomeIconOf(ChallengeType type) {
  return type == ChallengeType::Carnival ? "menu/Calendar" : "menu/Crown";
}

bool IsSignedInUser(const std::string& user_id) {
  return core::NewFolder::Instance && user_id == core::NewFolder::Instance->CurrentUser.userId;
}

}  // namespace

// A slot that already has its button gets the same one back, so calling this again neither adds a
// second button nor rebinds the tap.
ChallengeUI& ChallengeUI::On(engine::Node& slot) {
  if (auto* button = slot.GetInChildren<ChallengeUI>()) return *button;
  auto& button = ui::Spawn<ChallengeUI>(slot, ChallengeUIForm::HomeSlot);
  // The hub lays the slot out; what a tap does is the calendar's to say.
  auto* press = slot.Get<ui::Button>();
  if (!press) press = &slot.Add<ui::Button>();
  press->on_click = [&button] { button.Click(); };
  return button;
}

// The node to show or hide for this button. On the home screen that is the slot around it, which
// also carries the tap and the icon; in other forms, or without a parent, it is the button's own
// node.
engine::Node& ChallengeUI::Holder() const {
  engine::Node* slot = node().Parent();
  return Form == ChallengeUIForm::HomeSlot && slot ? *slot : node();
}

// A carnival gets its state at once. A contest gets it only when its leaderboard has answered, so
// until then the button keeps its former state and texts.
void ChallengeUI::Init(ChallengePtr event) {
  Challenge = std::move(event);
  Holder().SetActive(true);
  if (!Challenge) return Enter(State::NotActive);
  ShowKind(*Challenge);
  switch (Challenge->type) {
    case ChallengeType::Carnival: return SetState();
    case ChallengeType::Challenge:
      // This button owns the board; Click only lends the menu a raw pointer to it.
      LeaderBoard = std::make_unique<model::LeaderBoardClass>(Challenge->key);
      LeaderBoard->GetTop(Guard([this] {
        // If the user is not among the fetched rows, UserRank and UserScore keep their earlier
        // values.
        for (const model::LeaderBoardMemberClass& row : LeaderBoard->leaderBoard) {
          if (!IsSignedInUser(row.userId)) continue;
          UserRank = row.rank;
          UserScore = row.score;
          break;
        }
        SetState();
      }));
      return;
    default: return;
  }
}

void ChallengeUI::ShowKind(const ChallengeResponse& event) {
  // A home button without a slot around it has no picture to change, hence the null face.
  engine::Node* face = Form == ChallengeUIForm::HomeSlot ? (&Holder() != &node() ? &Holder() : nullptr)
                                                         : node().FindDescendant("EventPicture");
  engine::Node* icon = face ? face->FindChild("Icon") : nullptr;
  if (auto* picture = icon ? icon->Get<ui::Image>() : nullptr) picture->SetSprite(HomeIconOf(event.type));
}

// The level is checked first, so a user below minLvl sees the lock whatever the clock says. With
// startUnix 1000, timeToShow 200 and endUnix 2000, a time of 799 gives NotActive, 800 NotStarted,
// 1001 InProgress and 2001 NotActive again.
void ChallengeUI::SetState() {
  if (!Challenge) return;
  const ChallengeResponse& event = *Challenge;
  const std::int64_t now = ChallengeServerNow();
  if (UserLevel() < event.minLvl) return Enter(State::NotReachedLevel);
  if (event.endUnix < now || now < std::int64_t{event.startUnix} - event.timeToShow)
    return Enter(State::NotActive);
  if (event.startUnix < now && now < event.endUnix) return Enter(State::InProgress);
  if (now < event.startUnix) return Enter(State::NotStarted);
  // At the very start or end the button keeps what it shows.
}

// Only NotActive may be entered without an event: the texts and reminders of the level, progress
// and waiting states read Challenge unchecked.
void ChallengeUI::Enter(ChallengeState state) {
  State = state;
  const bool with_event = Challenge != nullptr;
  const std::string title = with_event ? Challenge->title : "";
  // NotActive shows the general heading even when an event is set, so the title of an event
  // outside its time is not shown.
  if (state == State::NotActive || !with_event) {
    SetLocalizedStringOrText(Title, "UiTable", "Challenge");
  } else {
    SetLocalizedStringOrText(Title, "UiTable", title);
  }
  const bool counting = state == State::InProgress || state == State::NotStarted;
  Show(Info, state != State::NotActive);
  Show(Timer, counting);
  Show(Clock, counting);
  Show(Lock, state == State::NotReachedLevel);
  const core::NotificationHandler* reminders = core::NotificationHandler::Instance;
  switch (state) {
    case State::NotReachedLevel:
      SetLocalizedStringOrText(Info, "UiTable", "ChallengeLevel", {std::to_string(Challenge->minLvl)});
      break;
    case State::InProgress:
      SetLocalizedStringOrText(Info, "UiTable", "ChallengeTime");
      if (reminders) reminders->ChallengeEndNotification(Challenge->endUnix, title);
      break;
    case State::NotStarted:
      SetLocalizedStringOrText(Info, "UiTable", "ToStartChallenge");
      if (reminders) reminders->ChallengeStartNotification(Challenge->startUnix, title);
      break;
    case State::Ended: SetLocalizedStringOrText(Info, "UiTable", "ChallengeEnded"); break;
    default: break;
  }
  // Writes the first countdown now, rather than leaving old text until Update's next turn. It runs
  // to the end of an event in progress and to the start of a waiting one.
  if (counting && Challenge && Timer) {
    const std::int64_t left = (state == State::InProgress ? Challenge->endUnix : Challenge->startUnix) -
                              std::int64_t{ChallengeServerNow()};
    if (left > 0) Timer->SetText(core::Extention::ToTime(left));
  }
}

void ChallengeUI::Update() {
  // The clock is read and the text rebuilt on every fifth frame only.
  if (world().FrameCount() % 5 != 0 || !Challenge || !Timer) return;
  const std::int64_t now = ChallengeServerNow();
  if (State == State::InProgress) {
    const std::int64_t left = Challenge->endUnix - now;
    // When the time runs out the last text stays and the state remains InProgress, so a tap still
    // opens the menu.
    if (left > 0) Timer->SetText(core::Extention::ToTime(left));
  } else if (State == State::NotStarted) {
    const std::int64_t left = Challenge->startUnix - now;
    // In the exact second of the start SetState changes nothing; the state stays NotStarted, and a
    // later turn, past the start, moves it to InProgress.
    if (left <= 0) return SetState();
    Timer->SetText(core::Extention::ToTime(left));
  }
}

void ChallengeUI::Click() {
  switch (State) {
    case State::InProgress:
    case State::Ended:
      if (UiHandler::Instance->ChallengeMenu && Challenge)
        UiHandler::Instance->ChallengeMenu->ShowPopup(Challenge, LeaderBoard.get());
      return;
    case State::NotReachedLevel: PopupHandler::Instance->UiTooltip->Show("ChallengeNotReachedLevel"); return;
    default:
      // NotActive and NotStarted both come here: the calendar opens if it has something to list,
      // otherwise a tooltip explains.
      if (LiveOpsHandler::Instance && !LiveOpsHandler::Instance->GetNotStartedChallenges().empty() &&
          PopupHandler::Instance->ChallengeCalendarPopup) {
        PopupHandler::Instance->ChallengeCalendarPopup->ShowPopup();
      } else {
        PopupHandler::Instance->UiTooltip->Show("ChallengeNotActive");
      }
  }
}

void ChallengeUI::SetAlarm() {
  if (!Alarm) return;
  // Cleared before the checks, so that each early return leaves the alarm off.
  Alarm->Deactive();
  if (!Challenge || Challenge->type != ChallengeType::Carnival) return;
  if (State != State::InProgress && State != State::Ended) return;
  try {
    ChallengeMenu* menu = UiHandler::Instance->ChallengeMenu;
    if (menu && menu->IsNotTakenPrizeExist(Challenge)) Alarm->Active(AlarmType::Gift);
  } catch (const std::exception&) {
    Alarm->Deactive();
  }
}

// Stores the values without redrawing; the form shown after a match copies them from the
// calendar's first button.
void ChallengeUI::RefreshPoint(const model::LeaderBoardResponse& entry) {
  UserRank = entry.rank;
  UserScore = entry.score;
}

std::string ChallengeUI::RankChangeText(int rank, bool better) {
  return (better ? "+" : "-") + std::to_string(rank);
}

void ChallengeUI::InitChallengeOnEndMatch() {
  const LiveOpsHandler* calendar = LiveOpsHandler::Instance;
  // Kept in a member because InitChallengeAfterEndMatch needs the same button's event to find its
  // entry.
  UI = calendar && !calendar->ChallengeUICollection.empty() ? calendar->ChallengeUICollection.front()
                                                            : nullptr;
  if (!UI || !UI->Challenge || UI->State != State::InProgress) return node().SetActive(false);
  UserRank = UI->UserRank;
  UserScore = UI->UserScore;
  ShowKind(*UI->Challenge);
  SetLocalizedStringOrText(Title, "UiTable", UI->Challenge->title);
  SetLocalizedStringOrText(Info, "UiTable", UI->Challenge->desc);
  Show(IncreaseRank, false);
  Show(DecreaseRank, false);
  if (Score) Score->SetText(kPointSprite + std::to_string(UserScore));
  if (Rank) Rank->SetText(std::to_string(UserRank));
  node().SetActive(true);
}

void ChallengeUI::InitChallengeAfterEndMatch(const std::vector<model::LeaderBoardResponse>& entries) {
  // Hidden first, so that each early return below leaves the form out of sight.
  node().SetActive(false);
  const bool played_enough =
      model::ProfileHandler::Instance && model::UserProfile().userMetaData.gamePlayedCount >= 4;
  if (!played_enough || !UI || !UI->Challenge || entries.empty()) return;
  // Entries are matched by leaderboard name, which is the event's key, not its id.
  const auto entry = std::ranges::find(entries, UI->Challenge->key, &model::LeaderBoardResponse::name);
  if (entry == entries.end()) return;
  Show(IncreaseRank, false);
  Show(DecreaseRank, false);
  // A rank of 0 counts as no earlier rank and shows no arrow. A lower number is better: going from
  // 12 to 9 shows IncreaseRank, from 9 to 12 DecreaseRank.
  if (UserRank != 0 && entry->rank != UserRank) {
    const bool better = entry->rank < UserRank;
    Show(better ? IncreaseRank : DecreaseRank, true);
    if (ui::Text* text = better ? IncreaseRankText : DecreaseRankText)
      text->SetText(RankChangeText(entry->rank, better));
  }
  node().SetActive(true);
  // Stops a count still running, which would otherwise write to the same two labels as the new
  // one.
  counting_.Kill();
  const float score_from = static_cast<float>(UserScore);
  const float rank_from = static_cast<float>(UserRank);
  // After half a second's wait the score counts up or down to its new value; Join runs the rank
  // alongside it, not after it. Each step is rounded, so the labels show whole numbers.
  counting_ = engine::tween::Sequence(*this)
                  .Unscaled()
                  .AppendInterval(0.5f)
                  .Append(engine::tween::Value(*this, score_from, static_cast<float>(entry->score), 0.5f,
                                               [this](float value) {
                                                 if (Score)
                                                   Score->SetText(kPointSprite + Grouped(std::lround(value)));
                                               }))
                  .Join(engine::tween::Value(*this, rank_from, static_cast<float>(entry->rank), 0.5f,
                                             [this](float value) {
                                               if (Rank) Rank->SetText(Grouped(std::lround(value)));
                                             }));
}

// The calendar.

int ChallengeEventUI::DurationDays(std::int64_t startUnix, std::int64_t endUnix) {
  const auto span = core::ToLocal(endUnix) - core::ToLocal(startUnix);
  // The cast drops the part of a day left over: a span of 47 hours gives 1.
  return static_cast<int>(std::chrono::duration_cast<std::chrono::days>(span).count());
}

// Counts spans of 24 hours, not calendar dates. A start 20 hours away gives the first label, 30
// hours (1.25 days) the second and 60 hours (2.5 days) the third. From 3 days up to 6 the weekday
// stands before the date; from 6 on the date stands alone.
std::string ChallengeEventUI::DayLabel(std::int64_t startUnix, std::int64_t localNowUnix) {
  // The order matters: c_encoding counts from Sunday as 0, so the table has to begin with Sunday.
  static constexpr std::array<const char*, 7> kWeekdays = {
      "یکشنبه", "دوشنبه", "سه‌شنبه", "چهارشنبه", "پنج‌شنبه", "جمعه", "شنبه"};
  const auto start = core::ToLocal(startUnix);
  // Divided as double to keep the fraction that the limits below compare.
  const double days = static_cast<double>((start - core::ToLocal(localNowUnix)).count()) /
                      std::chrono::seconds(std::chrono::days(1)).count();
  if (days < 1) return "فردا";
  if (days < 2) return "2 روز دیگه";
  if (days < 3) return "3 روز دیگه";
  const std::string date = core::Extention::ConvertUnixToShamsi(startUnix);
  if (days >= 6) return date;
  const std::chrono::weekday weekday{std::chrono::floor<std::chrono::days>(start)};
  return std::string(kWeekdays[weekday.c_encoding()]) + " <size=30>" + date + "</size>";
}

void ChallengeEventUI::Init(ChallengePtr event) {
  Challenge = std::move(event);
  if (!Challenge) return;
  SetLocalizedStringOrText(Name, "UiTable", Challenge->title);
  SetLocalizedStringOrText(Duration, "UiTable", "DurationDay",
                           {std::to_string(DurationDays(Challenge->startUnix, Challenge->endUnix))});
  Time->SetText(DayLabel(Challenge->startUnix, core::ToUnix(core::LocalNow())));
}

void ChallengeEventUI::ShowFaq() {
  if (!Challenge) return;
  FaqItemPopupUI* help = PopupHandler::Instance->FaqItemPopup;
  if (!help) return;
  // Only these two types have a help text; for another type nothing opens.
  if (Challenge->type == ChallengeType::Challenge)
    help->ShowPopup("Challenge", {Challenge->title}, {Challenge->title, Challenge->desc});
  if (Challenge->type == ChallengeType::Carnival)
    help->ShowPopup("Carnival", {Challenge->title}, {Challenge->title});
}

void ChallengeCalendarPopupUI::ShowPopup() {
  std::vector<ChallengePtr> coming;
  if (const LiveOpsHandler* calendar = LiveOpsHandler::Instance) {
    const int now = ChallengeServerNow();
    // Chosen by start time alone: the user's level and timeToShow play no part, and an event
    // starting this very second is left out.
    std::ranges::copy_if(calendar->ChallengeData, std::back_inserter(coming),
                         [now](const ChallengePtr& event) { return event->startUnix > now; });
  }
  // The rows must match the list in number before the loop, which indexes Rows by event.
  ui::Resize(Rows, coming.size());
  for (std::size_t i = 0; i < coming.size(); ++i) Rows[i]->Init(coming[i]);
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
}

void ChallengeCalendarPopupUI::Close() { UiHandler::Instance->HidePopup(node(), AnimationMode::Simple); }

}  // namespace screens
