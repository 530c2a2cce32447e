/*
 * Fills the screens of a live event: its menu, with a leaderboard or day quests and a box of
 * prizes, and the popup that tells the result afterwards. Init of the menu keeps the event, picks
 * the boxes by its type and hands it on, and each box keeps its own pointer to it. The player's
 * points and taken prizes are read from the profile on each fill, so a change shows only after the
 * next one. Whether a prize can be claimed is then read back from the filled views, which makes a
 * fill necessary before that question.
 */
#include "events/liveops/challenge_menu.h"
#include "events/quests/quest_ui.h"

#include <algorithm>

#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "events/league/league_views.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "events/prizes/prizes_ui.h"
#include "events/social/social_media_popup_ui.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/home/home_menu.h"
#include "shell/settings/faq_popups.h"
#include "shell/theme/theme.h"
#include "shell/widgets/content_controller_ui.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {
using core::Extention::GetLocalizedStringOrText;
using core::Extention::SetLocalizedStringOrText;

namespace {

// Both the least number of slots in the rank box and the highest rank that it shows.
constexpr int kRankSlots = 5;
// The colours that tell a point prize's state.
constexpr engine::Color kLockedPrize{0.4386792f, 0.7642347f, 1, 1};
constexpr engine::Color kTakenPrize{0.7333333f, 0.7333333f, 0.7333333f, 1};
constexpr engine::Color kClaimablePrize{1, 0.6862745f, 0, 1};

// Without a session object nobody counts as signed in, so no leaderboard row is taken for the
// user's.
bool IsSignedInUser(const std::string& user_id) {
  return core::NewFolder::Instance && user_id == core::NewFolder::Instance->CurrentUser.userId;
}

// Null until the live options exist, so callers test the pointer before they read a flag.
const core::UIDataClass* Flags() {
  return core::LiveOptions::Instance ? &core::LiveOptions::Instance->UIData : nullptr;
}

// The cast cuts the fraction off instead of rounding, so 12.9 shows as 12.
std::string Whole(float value) { return std::to_string(static_cast<long long>(value)); }

}  // namespace

// A missing profile and an event without an entry both count as 0 points.
int ChallengePoints(const ChallengeResponse& event) {
  if (!model::ProfileHandler::Instance) return 0;
  const auto entry = model::UserProfile().temporaryData.GetChallengePoint(event.id);
  return entry ? entry->point : 0;
}

// Gives the share of the bar that a point stands at: 150 of 300 is 0.5, and 450 of 300 is held at
// 1. A maximum of 0 or less gives 1, the end of the bar, and avoids a division by zero.
float BarPlace(int point, int maxPoint) {
  if (maxPoint <= 0) return 1;
  return std::clamp(static_cast<float>(point) / static_cast<float>(maxPoint), 0.0f, 1.0f);
}

// The leaderboard box.

void ChallengeLeaderBoardBoxUI::Init(model::LeaderBoardClass* leaderBoard, ChallengePtr event) {
  Challenge = std::move(event);
  LeaderBoard = leaderBoard;
  // This points into Rows, which the next fill reuses, so it is dropped before the new rows are
  // known.
  UserInContent = nullptr;
  // Another event's user row must not stay pinned.
  User->SetActive(false);
  EmptyMember->SetActive(false);
  const bool ended = Challenge && Challenge->IsEnded();
  TimerText->SetEntry("UiTable", ended ? "ChallengeEnded" : "RemainingTime");
  Timer->SetActive(!ended);
  if (!LeaderBoard) return ui::Resize(Rows, 0);
  // The callback reads the LeaderBoard member and not this argument, so an answer that comes after
  // another Init fills from the board that was set last.
  LeaderBoard->GetTop(Guard([this] { Fill(); }));
}

void ChallengeLeaderBoardBoxUI::Fill() {
  // The box may have been given no board since the rows were asked for.
  if (!LeaderBoard) return;
  // Sorts a list of its own, so the order inside the board is left as it was.
  model::LeaderBoardRows members = LeaderBoard->leaderBoard;
  model::SortRows(members);
  ui::Resize(Rows, members.size());
  UserInContent = nullptr;
  for (std::size_t i = 0; i < members.size(); ++i) {
    Rows[i]->Init(members[i]);
    // Only the first row of the signed-in user is remembered, and the pinned row gets the same
    // data, so that the two agree.
    if (!UserInContent && IsSignedInUser(members[i].userId)) {
      UserInContent = Rows[i];
      User->Init(members[i]);
    }
  }
  FreezeUser();
}

// Passes null when the user is not among the rows, since there is then no row to stand in for. It
// runs after a fill and again on each Update, because it depends on where the row currently is.
void ChallengeLeaderBoardBoxUI::FreezeUser() {
  PinWhileBelow(UserInContent ? &UserInContent->node() : nullptr, User->node(), *EmptyMember);
}

void ChallengeLeaderBoardBoxUI::Update() {
  FreezeUser();
  // The clock is rewritten on every fifth frame only, while the pinned row above is checked on all
  // of them.
  if (world().FrameCount() % 5 != 0 || !Challenge) return;
  // Widened to 64 bits before the subtraction. At zero or less the text is left as it is.
  const std::int64_t left = std::int64_t{Challenge->endUnix} - ChallengeServerNow();
  if (left > 0) Timer->SetText(core::Extention::ToTime(left));
}

// The prize boxes.

void ChallengePrizeItemUI::Init(const model::EarnShopClass& earn) {
  Prizes->Init(earn);
  SetActive(true);
}

// Places prizes by their own rank, not by their order in the list: rank 3 goes to Slots[2] even
// when it comes first. New slots are cloned from the first one, so Slots must never be empty here.
void ChallengeRankPrizeBoxUI::InitPrizes(ChallengePtr event) {
  Challenge = std::move(event);
  if (!Challenge) return;
  // Slots of another event's ranks are hidden first, so that none keeps its prize.
  while (Slots.size() < std::max<std::size_t>(kRankSlots, Challenge->prize.size()))
    Slots.push_back(&ui::Clone(*Slots.front()));
  for (ChallengePrizeItemUI* slot : Slots) slot->SetActive(false);
  // Numbers go on hidden slots too, as a slot's rank follows from its index and not from the
  // event.
  for (std::size_t i = 0; i < Slots.size(); ++i) {
    if (Slots[i]->RankText) Slots[i]->RankText->SetText(std::to_string(i + 1));
  }
  for (const auto& prize : Challenge->prize) {
    // Ranks are counted from 1. A prize that is null, has no rank or has one outside 1 to
    // kRankSlots is skipped, so its slot stays hidden. Of two prizes with the same rank the later
    // one shows.
    if (!prize || !prize->rank || *prize->rank < 1 || *prize->rank > kRankSlots) continue;
    Slots[static_cast<std::size_t>(*prize->rank - 1)]->Init(*prize);
  }
}

// The same box for a league: the prizes come from the configured tier and fill the items in list
// order. Prizes beyond the number of items are not shown, and without a matching tier no item is
// filled.
void ChallengeRankPrizeBoxUI::InitPrizes(const model::LeagueClass& league) {
  for (LeaguePrizeItemUI* item : LeagueItems) item->node().SetActive(false);
  if (const auto tier = model::Meta().LeagueConfig.GetLeague(league)) {
    for (std::size_t i = 0; i < tier->prizes.size() && i < LeagueItems.size(); ++i) {
      const model::LeaguePrizeDataResponse& prize = tier->prizes[i];
      // A prize without a rank takes its place in the list, so the one at index 2 is shown as rank
      // 3.
      LeagueItems[i]->Rank->SetText(std::to_string(prize.rank.value_or(static_cast<int>(i) + 1)));
      LeagueItems[i]->Init(prize.earn, tier->type);
    }
  }
  SetActive(true);
}

void CarnivalPrizeItemUI::Init(const model::EarnShopClass& earn) {
  Prizes->WithoutSign = WithoutSign;
  Prizes->Init(earn);
}

// Draws a prize in one of three states: locked, taken or claimable. It can be called again with
// the same event and prize to redraw after the profile has changed, which is how TakePrize uses
// it.
void CarnivalPrizeItemUI::Init(ChallengePtr event, std::shared_ptr<model::LeaguePrizeDataResponse> prize) {
  Challenge = std::move(event);
  Prize = std::move(prize);
  if (!Challenge || !Prize) return;
  Init(Prize->earn);
  TargetAmount->SetText(Prize->point ? std::to_string(*Prize->point) : "");
  const int points = ChallengePoints(*Challenge);
  // The comparison is strict: a prize at 200 is locked with 199 points and open with exactly 200.
  // A prize without a point is never locked.
  const bool locked = Prize->point && *Prize->point > points;
  // A locked prize is not looked up as taken, so the states exclude each other and the button
  // shows for the claimable one alone.
  const bool taken = !locked && model::ProfileHandler::Instance &&
                     model::UserProfile().temporaryData.IsPrizeTaken(Challenge->id, Prize->id);
  ClaimButton->SetActive(!locked && !taken);
  Image->color = locked ? kLockedPrize : taken ? kTakenPrize : kClaimablePrize;
}

// Answers from the button's state as Init left it, not from the profile, so it is as fresh as the
// last fill.
bool CarnivalPrizeItemUI::IsPrizeAvailable() const { return ClaimButton->ActiveSelf(); }

void CarnivalPrizeItemUI::TakePrize() {
  if (!Challenge || !Prize || claiming_) return;
  // Blocks further taps until the server has answered.
  claiming_ = true;
  LiveOpsHandler::TakePrize(
      Challenge->id, Prize->id, Guard([this](const std::optional<model::CarnivalPrizeResponse>& answer) {
        // Cleared before the answer is tested, so that a failed request leaves the prize open to
        // another try.
        claiming_ = false;
        if (!answer) return;
        // Copied, because the inner callback may run after this one has returned and the answer is
        // only a reference here.
        const model::TemporaryDataClass progress = answer->temporary_data;
        core::Use<model::PackOpener>().ShowMultiPackPopup(answer->earn, Guard([this, progress] {
                                                            // The progress has to be stored before Init, which
                                                            // reads the points and the taken prizes from the
                                                            // profile. The other order would draw the prize as
                                                            // claimable again.
                                                            model::UserProfile().temporaryData.Set(progress);
                                                            Init(Challenge, Prize);
                                                          }));
      }));
}

void ChallengePointPrizeBoxUI::InitPrizes(ChallengePtr event, float delay) {
  Challenge = std::move(event);
  if (!Challenge) return;
  std::vector<std::shared_ptr<model::LeaguePrizeDataResponse>> prizes;
  // Nulls are dropped first, so that one index serves the prizes, the items and the marks below.
  std::ranges::copy_if(Challenge->prize, std::back_inserter(prizes),
                       [](const auto& prize) { return prize != nullptr; });
  // The highest point among the prizes is the bar's full length; with points 100, 200 and 400 the
  // prizes stand at 0.25, 0.5 and 1 of it.
  maxPoint = 0;
  for (const auto& prize : prizes) maxPoint = std::max(maxPoint, prize->point.value_or(0));
  ProgressBar->SetAmount(0, static_cast<float>(maxPoint), static_cast<float>(ChallengePoints(*Challenge)),
                         true, delay);
  // Every fill hides what another event's prizes left beyond its own.
  ui::Resize(Items, prizes.size());
  ui::Resize(SlicerMarks, prizes.size());
  // Items may hold more views than this event has prizes, so the number in use is kept apart.
  shown = prizes.size();
  for (std::size_t i = 0; i < prizes.size(); ++i) {
    // A prize without a point has no place on the bar and stands at its end. The bar runs from the right.
    const float place = theme::AlongTrack(prizes[i]->point ? BarPlace(*prizes[i]->point, maxPoint) : 1.0f);
    for (engine::Node* child : {&Items[i]->node(), &SlicerMarks[i]->node()}) {
      engine::Frame& frame = child->frame();
      // With both anchors at the same x the view hangs on a single point of the bar and follows it
      // when the width changes.
      frame.anchor_min.x = frame.anchor_max.x = place;
      child->SetAnchoredPosition({0, 0});
    }
    Items[i]->Init(Challenge, prizes[i]);
  }
}

// Looks at the views in use only, since one left from an earlier event may still have its claim
// button on.
bool ChallengePointPrizeBoxUI::IsNotTakenPrizeExist() const {
  for (std::size_t i = 0; i < shown && i < Items.size(); ++i) {
    if (Items[i]->IsPrizeAvailable()) return true;
  }
  return false;
}

// The menu.

void ChallengeMenu::Init(ChallengePtr event, model::LeaderBoardClass* leaderBoard) {
  Challenge = std::move(event);
  if (!Challenge) return;
  // Searched for only while unset, and a layout without a top bar or a title in it simply shows no
  // title.
  if (!Title) {
    const engine::Node* bar = node().FindDescendant("TopBar");
    const engine::Node* title = bar ? bar->FindDescendant("Title") : nullptr;
    Title = title ? title->Get<ui::Text>() : nullptr;
  }
  CPointIconPosition->SetActive(Challenge->type == ChallengeType::Carnival);
  CarnivalTime->SetActive(Challenge->type == ChallengeType::Carnival);
  if (Title)
    Title->SetText(core::Extention::GetLocalizedStringWithArguments(
        "UiTable", "ChallengeTitle", {GetLocalizedStringOrText("UiTable", Challenge->title)}));
  SetLocalizedStringOrText(ShortDescription, "UiTable", Challenge->desc);
  // An event without a long description leaves the old text in place, but the text is hidden right
  // after in either case.
  if (!Challenge->longDesc.empty()) SetLocalizedStringOrText(LongDescription, "UiTable", Challenge->longDesc);
  LongDescription->SetActive(false);
  switch (Challenge->type) {
    case ChallengeType::Carnival:
      if (auto* days = ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>()) {
        days->Timer = CarnivalTimer;
        days->Init(Challenge);
      }
      ChallengeLeaderBoardBox->SetActive(false);
      ChallengeQuestBox->SetActive(true);
      break;
    case ChallengeType::Challenge:
      ChallengeLeaderBoardBox->Init(leaderBoard, Challenge);
      ChallengeLeaderBoardBox->SetActive(true);
      ChallengeQuestBox->SetActive(false);
      break;
    default: break;
  }
  if (Challenge->prize.empty()) return;
  const auto& first = Challenge->prize.front();
  // The first prize decides for the whole list whether prizes go by points or by rank. A null
  // first prize counts as by rank.
  const bool by_point = first && first->point;
  ChallengeRankPrizeBox->SetActive(!by_point);
  ChallengePointPrizeBox->SetActive(by_point);
  if (by_point) {
    ChallengePointPrizeBox->InitPrizes(Challenge, 0);
  } else {
    ChallengeRankPrizeBox->InitPrizes(Challenge);
  }
}

void ChallengeMenu::ShowPopup(ChallengePtr event, model::LeaderBoardClass* leaderBoard) {
  Init(std::move(event), leaderBoard);
  // Init keeps a null event as well, so this test stops the menu from opening without one.
  if (!Challenge) return;
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple);
  auto* days = ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
  if (days && Challenge->type == ChallengeType::Carnival) days->StartTask(days->ScrollToDay());
  core::GameAnalyticsHandler::SendEvent("ChallengeMenu:Show:" + engine::EnumName(Challenge->type));
}

void ChallengeMenu::Close() {
  UiHandler::Instance->HideMenu(node(), AnimationMode::Simple);
  if (UiHandler::Instance->HomeMenu) UiHandler::Instance->HomeMenu->SetChallengeAlarm();
  const core::UIDataClass* flags = Flags();
  if (flags && flags->socialMediaAfterCloseMenu && PopupHandler::Instance->SocialMediaPopup)
    PopupHandler::Instance->SocialMediaPopup->AutoShow();
}

void ChallengeMenu::ShowCalendar() {
  if (PopupHandler::Instance->ChallengeCalendarPopup)
    PopupHandler::Instance->ChallengeCalendarPopup->ShowPopup();
}

// A carnival passes its title alone, a challenge its description too, and other types open no
// help.
void ChallengeMenu::ShowInfo() {
  FaqItemPopupUI* help = PopupHandler::Instance->FaqItemPopup;
  if (!Challenge || !help) return;
  if (Challenge->type == ChallengeType::Carnival)
    help->ShowPopup("Carnival", {Challenge->title}, {Challenge->title});
  if (Challenge->type == ChallengeType::Challenge)
    help->ShowPopup("Challenge", {Challenge->title}, {Challenge->title, Challenge->desc});
}

void ChallengeMenu::RefreshPointPrizeBox() {
  // The event is read when the delay ends, so a menu filled anew in the meantime draws its current
  // event. A null one is turned away by InitPrizes.
  InvokeRealtime(1.5f, [this] { ChallengePointPrizeBox->InitPrizes(Challenge, 0); });
}

// Fills the whole menu with the event in order to ask its views, so it replaces what the menu
// held. The leaderboard is passed as null, which empties that box for a challenge until ShowPopup
// fills it again.
bool ChallengeMenu::IsNotTakenPrizeExist(ChallengePtr event) {
  Init(std::move(event), nullptr);
  auto* days = ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
  if (days && days->IsNotTakenPrizeExist()) return true;
  return ChallengePointPrizeBox->IsNotTakenPrizeExist();
}

// The result.

void ChallengeResultUI::ShowPopup(const model::PrizeResponse& prize, engine::Action end) {
  End = std::move(end);
  const ChallengePtr event =
      LiveOpsHandler::Instance ? LiveOpsHandler::Instance->GetChallenge(prize.data.challangeId) : nullptr;
  // An event that has left the calendar is named by the title the prize carries, or else as a challenge,
  // so that the title never shows its bare placeholder.
  std::string title = event ? event->title : prize.data.title;
  if (title.empty()) title = "Challenge";
  Title->SetText(core::Extention::GetLocalizedStringWithArguments("UiTable", "ChallengeResult", {title}));
  UserRankText->SetEntry("UiTable", "ChallengeResultRank", {std::to_string(prize.data.rank)});
  UserPoint->SetText(Whole(prize.data.score) + " <sprite name=point>");
  // A challenge that nobody won has no champion to show. Another team's name is drawn as its owner wrote it.
  ChampionPanel->SetActive(!prize.data.champion.empty());
  ChampionText->SetEntry("UiTable", "ChallengeResultChampion", {engine::Literal(prize.data.championTeam)});
  ChampionPoint->SetText(Whole(prize.data.championScore) + " <sprite name=point>");
  const int count = prize.GetPackCount();
  const core::UIDataClass* flags = Flags();
  // Three cases: no packs hide both views, the flag shows the bundle as a whole, and otherwise
  // each pack gets a picture. Each branch sets both views, as the popup may be shown again with
  // another result.
  if (count == 0) {
    PrizePanel->SetActive(false);
    Prizes->SetActive(false);
  } else if (flags && flags->showPrizeEarn) {
    PrizePanel->SetActive(false);
    Prizes->Init(prize.earn);
    Prizes->SetActive(true);
  } else {
    Prizes->SetActive(false);
    PrizePanel->SetActive(true);
    for (std::size_t k = 0; k < PrizeImages.size(); ++k) {
      PrizeImages[k]->SetActive(static_cast<int>(k) < count);
      // The count can be larger than the list of packs. With a count of 3 and two packs, the third
      // picture is the one for ShopSku::None.
      PrizeImages[k]->SetSprite(k < prize.earn.pack.size()
                                    ? Catalogue().GetShopItemPicture(prize.earn.pack[k])
                                    : Catalogue().GetShopItemPicture(model::ShopSku::None));
    }
  }
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple);
}

// Runs the action stored by the last ShowPopup; the view does not hide itself here.
void ChallengeResultUI::Click() { engine::Call(End); }

}  // namespace screens
