/*
 * Loads, fills and animates the table of one league, for a full menu and for a popup that share
 * the same base. A tab picks a league name; Init looks that league up in the profile, shows the
 * page if needed and hands over to LoadLeague, which may ask the server before InitMembers draws.
 * InitMembers reuses the rows already in the list, places the lines between tiers and ends in
 * OnFilled, where the menu slides the user's row to its new rank and the popup scrolls to it. The
 * user's pinned row and the list's spacer follow the scroll offset through FreezeUser. Answers can
 * arrive after the tab has changed, so they are checked against the league now on show before they
 * draw.
 */
#include "events/league/league_table.h"

#include <algorithm>

#include "core/config/live_options.h"
#include "core/util/extention.h"
#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/json/enum_names.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "events/league/league_rows.h"
#include "events/league/league_views.h"
#include "events/liveops/challenge_menu.h"
#include "match/manager/match_handler.h"
#include "match_view/tutorial/onboarding_handler.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/ball_basket_ui.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"
#include "shell/startup/startup_links.h"
#include "shell/widgets/content_controller_ui.h"
#include "shell/widgets/switches.h"
#include "shell/widgets/tabs.h"

namespace screens {
namespace tween = engine::tween;
using model::LeaguePtr;

namespace {

constexpr float kScroll = 0.5f;
constexpr float kScrollDelay = 1;
constexpr float kSlideBack = 1;
constexpr float kSlideBackDelay = 0.2f;
constexpr float kAfterCount = 0.5f;
constexpr int kCollectIcons = 50;

const char* TitleOf(const std::string& name) {
  if (name == "d" || name == "ld") return "DailyLeague";
  if (name == "w" || name == "lw") return "WeeklyLeague";
  if (name == "t" || name == "lt") return "MonthlyLeague";
  return nullptr;
}

model::LeagueProfile& Leagues() { return model::UserProfile().league; }

}  // namespace

void LeagueTable::Awake() {
  TabGroup->Action = [this](int tab) { ChangeTab(tab); };
}

// Tab 0 is the daily league, 1 the weekly and 2 the monthly. Any other index is ignored and leaves
// the current tab and table as they are.
void LeagueTable::ChangeTab(int tab) {
  static constexpr const char* kTypes[] = {"d", "w", "t"};
  if (tab < 0 || tab > 2) return;
  Tab = tab;
  Init(kTypes[tab]);
}

// Tab keeps its value while the finished league is shown, so tab 1 leads from "w" to "lw" and
// still counts as the weekly tab.
void LeagueTable::GetLastResult() {
  static constexpr const char* kTypes[] = {"ld", "lw", "lt"};
  if (Tab >= 0 && Tab <= 2) Init(kTypes[Tab]);
}

void LeagueTable::Init(const std::string& name) {
  // The page's title and the strip's countdown are parts of shared layouts, found once.
  if (!Title) Title = node().FindDescendant("Title")->Get<ui::Text>();
  if (!TimerHolder) TimerHolder = LeagueInfo->Time;
  Loading->SetActive(true);
  const char* title = TitleOf(name);
  if (!title) return;
  Title->SetEntry("UiTable", title);
  LeagueName = name;
  League = Leagues().Get(name);
  if (League) {
    // An endTime of -1 means no countdown. It is written into the league object itself and must
    // come before the test below, which hides the timer and the info button for such leagues.
    if (name == "t" || name == "ld" || name == "lw" || name == "lt") League->endTime = -1;
    if (LastResult && name == "d") LastResult->SetActive(Leagues().Get("ld") != nullptr);
    if (LastResult && name == "w") LastResult->SetActive(Leagues().Get("lw") != nullptr);
    if (LastResult && name == "t") LastResult->SetActive(false);
  }
  const bool countdown = League && League->endTime != -1;
  TimerHolder->SetActive(countdown);
  if (InfoButton) InfoButton->SetActive(countdown);
  // A page already on show loads at once, as on a change of tab. Otherwise loading is handed to
  // Show as its callback.
  if (IsShowing())
    LoadLeague();
  else
    Show(Guard([this] { LoadLeague(); }));
}

void LeagueTable::LoadLeague() {
  if (!League) return InitMembers();
  // A false sendRequest skips the server for one load only: the table is drawn from what the
  // profile holds, and the flag is set again so that the next tab asks as usual.
  if (!sendRequest) {
    sendRequest = true;
    return InitMembers();
  }
  LeagueData = model::Meta().LeagueConfig.GetLeague(*League);
  // The count stays empty for the monthly league and for a league without configuration; otherwise
  // the request names the league's capacity.
  std::optional<int> count;
  if (LeagueData && League->type != "t") count = LeagueData->capacity;
  // The answer belongs to the league that was asked for, whichever tab is shown by the time it comes.
  const LeaguePtr asked = League;
  // The name is copied because LeagueName may have changed by the time the answer comes.
  const std::string name = LeagueName;
  model::LeagueProfile::GetLeague(
      asked->id, count, Guard([this, asked, name](const core::HttpResponse<model::LeagueResponse>& answer) {
        if (!answer.Succeeded()) return ShowMessage({.description = "ConnectionFailed"});
        // The answer is stored in the league it was asked for even when another tab is open by
        // then; only the drawing is skipped.
        asked->Reset(answer.SerializedBody);
        asked->type = name;
        if (asked != League) return;
        // With no ended league the table can be drawn right away. Otherwise the profile's league
        // records are renewed first, then LeagueResult runs, and the table is drawn from its
        // callback.
        if (!Leagues().IsExistEndedLeague()) return InitMembers();
        model::ProfileHandler::Instance->GetProfile(
            Guard([this, name](const core::HttpResponse<model::GetProfileResponse>& profile) {
              if (!profile.Succeeded()) return;
              model::UserProfile().userMetaData.ResetLeagueRecords(
                  profile.SerializedBody.meta_data.league_records);
              UiHandler::Instance->LeagueResult(Guard([this, name] {
                // The season's end put new league objects in the profile: draw the one of this type now.
                if (name != LeagueName) return;
                League = Leagues().Get(name);
                InitMembers();
              }));
            }));
      }));
}

// The list also holds the spacer and the tier lines, so children without a row component are
// passed over. Hidden rows are included, and the order is that of the list.
std::vector<LeagueMemberUI*> LeagueTable::Rows() const {
  std::vector<LeagueMemberUI*> rows;
  for (int i = 0; i < Members->ChildCount(); ++i)
    if (auto* row = Members->Child(i).Get<LeagueMemberUI>()) rows.push_back(row);
  return rows;
}

void LeagueTable::SettleUser() {
  // Clearing moving_ in the same step as reading it makes a second call do nothing. The row goes
  // back to its own index before the layout is switched on, or the layout would place it at the
  // foot, where the slide had put it.
  if (!moving_) return;
  std::exchange(moving_, nullptr)->SetSiblingIndex(moving_to_);
  if (auto* layout = Members->Get<ui::LinearLayout>()) layout->SetEnabled(true);
}

void LeagueTable::InitMembers() {
  // Running animations stop first and the user's row returns to its index, because the rows are
  // matched to members by their order in the list.
  sequence_.Kill();
  ScrollContentSequence.Kill();
  SettleUser();
  // Without a league all rows, the spacer and the pinned row are hidden, and the list's window
  // gets its full height back.
  if (!League) {
    for (int i = 0; i < Members->ChildCount(); ++i) Members->Child(i).SetActive(false);
    UserMember->node().SetActive(false);
    FitListToPinned();
    Loading->SetActive(false);
    return;
  }
  // It stays 0, which means no slide of the strip, unless this is the popup, there are prize
  // points to show and the profile holds the finished league of the same type.
  int last_level = 0;
  if (!IsMenu() && PrizePoint() != 0)
    if (const LeaguePtr last = Leagues().Get(model::kLastLeaguePrefix + League->type.substr(0, 1)))
      last_level = last->level;
  LeagueInfo->Init(League, last_level);
  LeagueData = model::Meta().LeagueConfig.GetLeague(*League);

  UserInContent = nullptr;
  // The lines leave the list before the rows are filled, so that in PlaceLines a child's index
  // again equals its rank minus one.
  for (engine::Node* marker : {Promotion, Relegation, LeagueProgress}) {
    marker->SetParent(*Members->Parent());
    marker->SetActive(false);
  }
  const auto& members = League->memberCollection;
  // Rows are never removed. With 20 rows and 25 members five are cloned; with 10 members the last
  // ten are hidden. The first row serves as the template, so the list must hold at least one.
  std::vector<LeagueMemberUI*> rows = Rows();
  while (rows.size() < members.size()) rows.push_back(&ui::Clone(*rows.front(), Members));
  // New clones land behind the spacer, so it is moved to the end again.
  EmptyMember->SetParent(*Members);
  EmptyMember->SetSiblingIndex(Members->ChildCount() - 1);
  const bool own_type = IsMenu();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < members.size())
      rows[i]->Init(members[i], League->type, own_type, PrizePoint());
    else
      rows[i]->node().SetActive(false);
  }
  EmptyMember->SetActive(false);

  const int listed = static_cast<int>(members.size());
  // A user ranked 57 with 50 members listed has no row in the list and gets the pinned one. At
  // rank 50 the last row is the user's own, and the pinned row starts hidden.
  const bool pinned = League->userRank > listed;
  if (pinned) UserMember->Init(MemberOfUser(*League), League->type, false, 0);
  UserMember->node().SetActive(pinned);
  FitListToPinned();
  if (IsMenu()) EmptyMember->SetActive(pinned);
  PlaceLines(listed);
  Loading->SetActive(false);
  // The content is measured only once rows, spacer and lines are in place. OnFilled comes last
  // because it scrolls by that size.
  MembersContent->FitContentSize();
  OnFilled();
}

void LeagueTable::PlaceLines(int listed) {
  if (!LeagueData) return;
  const int P = LeagueData->promotion;
  const int R = LeagueData->relegation;
  const int C = LeagueData->capacity;
  const int M = LeagueData->minMember;
  // With P = 3 the line takes index 3, right behind the rows at 0, 1 and 2. It appears only when
  // more members are listed than the league's minimum.
  if (P > 0 && M < listed && P <= Members->ChildCount()) {
    Promotion->SetParent(*Members);
    Promotion->SetSiblingIndex(P);
    Promotion->SetActive(true);
  }
  // The tests run in this order so that Child gets a valid index: above is smaller than C - R,
  // which the child count must reach, and a negative value, such as 6 - 5 - 2 = -1, ends the test
  // before the lookup.
  const int above = C - R - 2;
  if (R > 0 && Members->ChildCount() >= C - R && above >= 0 && Members->Child(above).ActiveSelf() &&
      M < listed) {
    Relegation->SetParent(*Members);
    Relegation->SetSiblingIndex(C - R);
    Relegation->SetActive(true);
  }
  // The menu counts the league's members as the league states them, the popup only those listed.
  // With 18 of 30 places taken, the line is given 18 and 30; a full league shows none.
  const int count = IsMenu() ? League->memberCount : listed;
  if (count < C) {
    LeagueProgress->SetParent(*Members);
    LeagueProgress->SetSiblingIndex(Members->ChildCount() - 1);
    LeagueProgress->GetInChildren<ui::Text>()->SetEntry("UiTable", "LeagueCompletion",
                                                        {std::to_string(count), std::to_string(C)});
    LeagueProgress->SetActive(true);
  }
}

// Turns a rank, counted from 1, into a child index that allows for the lines. With the promotion
// line at index 3, rank 3 stays at index 2 while rank 5 goes from 4 to 5. The promotion line is
// counted first because the relegation line's own index already includes it.
int LeagueTable::GetCurrentIndex(int rank) const {
  int index = rank - 1;
  if (Promotion->ActiveSelf() && Promotion->Parent() == Members && Promotion->SiblingIndex() <= index)
    ++index;
  if (Relegation->ActiveSelf() && Relegation->Parent() == Members && index >= Relegation->SiblingIndex())
    ++index;
  return index;
}

void LeagueTable::Update() {
  // The pinned row is checked again only when the offset has changed, not on every frame.
  if (!MembersScroll || MembersScroll->Offset() == scrolled_) return;
  scrolled_ = MembersScroll->Offset();
  FreezeUser();
}

void LeagueTable::FreezeUser() {
  // In the menu the slide back to the top is stopped once the offset is at or below 0.
  if (IsMenu() && MembersScroll && MembersScroll->Offset() <= 0) ScrollContentSequence.Kill();
  if (!UserInContent || !League) return;
  // The pinned row shows while the user's row in the list is level with it or lower, and stays on
  // when the rank lies beyond the listed members. Once the list row has risen above it, the pinned
  // one gives way.
  const bool below = LiesAtOrBelow(UserInContent->node(), UserMember->node());
  UserMember->node().SetActive(below || League->userRank > static_cast<int>(League->memberCollection.size()));
  FitListToPinned();
  // The spacer mirrors the pinned row. When both already agree, the content is not measured again,
  // which spares that work during most of a scroll.
  if (EmptyMember->ActiveSelf() == UserMember->node().ActiveSelf()) return;
  EmptyMember->SetActive(UserMember->node().ActiveSelf());
  // The list's length follows its spacer, or the rows would spill past its top as well as its foot.
  MembersContent->FitContentSize();
}

void LeagueTable::FitListToPinned() {
  if (MembersScroll) EndListAbovePinned(MembersScroll->node(), UserMember->node());
}

// --- The menu -------------------------------------------------------------------------------------------

bool LeagueMenu::ShowLeagueMenu() {
  ShowMenu({}, {}, core::AnimationMode::Simple, true);
  return true;
}

void LeagueMenu::ShowMenu(engine::Action end, engine::Action animation_end, core::AnimationMode mode,
                          bool send_request) {
  // Everything is stored before ChangeTab, since that call already reads the animation mode and
  // the request flag. An empty animation_end leaves the earlier callback in place, while end
  // always replaces the old one.
  end_ = std::move(end);
  if (animation_end) animation_end_ = std::move(animation_end);
  animationMode = mode;
  sendRequest = send_request;
  TabGroup->Select(0);
  ChangeTab(0);
}

// No request is sent for the first draw, so the ranks animate from the standing the profile
// already holds.
void LeagueMenu::ShowAfterMatch(engine::Action on_close, engine::Action on_ranks_animated) {
  ShowMenu(std::move(on_close), std::move(on_ranks_animated), core::AnimationMode::Simple, false);
}

bool LeagueMenu::IsShowing() const { return node().ActiveSelf(); }

void LeagueMenu::Show(engine::Action loaded) { UiHandler::Instance->ShowMenu(node(), animationMode, loaded); }

void LeagueMenu::Init(const std::string& name) {
  booster->node().SetActive(false);
  const model::BoosterProfile& boosters = model::UserProfile().booster;
  // One label serves both boosters: when both are running the doubled win prize is shown and the
  // doubled points are not.
  if (const auto win = boosters.Get(model::BoosterKey::WinPrize2x))
    booster->Init(*win);
  else if (const auto point = boosters.Get(model::BoosterKey::Point2x))
    booster->Init(*point);
  // Whatever the last league showed over the menu goes with it.
  if (auto* popup = PopupHandler::Instance->LeagueInfoPopup) popup->node().SetActive(false);
  if (auto* popup = PopupHandler::Instance->LastLeaguePopup) popup->node().SetActive(false);
  Dim->SetActive(false);
  core::Use<HomeLinks>().InitHeader(false);
  if (CheckAlarm())
    Alarm->Active(AlarmType::Gift);
  else
    Alarm->Deactive();
  OnboardingHandler* guide = OnboardingHandler::Instance;
  // The guide speaks only if the basket is full, the profile's basket value is 1 and it has not
  // marked this hint as shown.
  if (CheckAlarm() && model::UserProfile().basket.basket == 1 && guide && !guide->IsShowBallBasketIsFull)
    guide->BallBasketIsFull();

  const std::string& start = core::LiveOptions::Instance->UIData.leagueStartButton;
  // The configured text is first tried as a key of the string table and otherwise shown as it
  // stands. An empty value leaves the button's present text.
  if (world().assets().Strings().Find("UiTable", start))
    PlayButtonText->SetEntry("UiTable", start);
  else if (!start.empty())
    PlayButtonText->SetText(engine::Literal(start));

  const char* title = TitleOf(name);
  if (title) {
    const LeaguePtr league = Leagues().Get(name);
    PrizeBoxUI->node().SetActive(false);
    const bool top_prizes = core::LiveOptions::Instance->UIData.topPrizeShow;
    Rules->SetActive(!top_prizes);
    // The prize box replaces the rules when top prizes are switched on, but it is filled only for
    // an existing league that is not monthly.
    if (top_prizes && league && league->type != "t") PrizeBoxUI->InitPrizes(*league);
    if (league) {
      // Only the three known tiers have a tier above or below to name; other levels leave the captions.
      const int level = league->level;
      // Level 2, for example, names gold above and bronze below. Level 1 has nothing below and
      // level 3 nothing above, so that caption keeps its text.
      const char* up = level == 1 ? "SilverLeague" : level == 2 ? "GoldLeague" : nullptr;
      const char* down = level == 2 ? "BronzeLeague" : level == 3 ? "SilverLeague" : nullptr;
      const auto caption = [](ui::Text* text, const char* key, const char* tier) {
        if (tier)
          text->SetEntry("UiTable", key, {core::Extention::GetLocalizedStringOrText("UiTable", tier)});
      };
      caption(PromotionCaption, "PromotionTo", up);
      caption(RelegationCaption, "RelegationTo", down);
    }
    Mission->League = Leagues().Get(model::kDailyLeague);
    Mission->Init();
    // The ladder shows the daily league; the weekly one has a ladder of its own to offer.
    MissionsButton->SetActive(name == model::kWeeklyLeague && league);
    const LeaguePtr last = Leagues().Get(model::kLastLeaguePrefix + name.substr(0, 1));
    LastLeagueButton->SetActive((name == "d" || name == "w") && last);
  }
  // The base runs last because it can draw within this call, and OnFilled then needs the mission's
  // league to be set.
  LeagueTable::Init(name);
}

void LeagueMenu::OnFilled() {
  // The answer has given the daily league a mission record of its own: claims go to that one.
  Mission->Init();
  AnimateUser();
}

void LeagueMenu::AnimateUser() {
  sequence_ = tween::Sequence(*this);
  const std::string& user = model::UserProfile().id;
  for (int i = 0; i < Members->ChildCount(); ++i) {
    auto* row = Members->Child(i).Get<LeagueMemberUI>();
    // Hidden rows are skipped because a spare row keeps the member of an earlier fill, which may
    // be the user.
    if (!row || !row->node().ActiveSelf() || row->Member.user != user) continue;
    UserInContent = row;
    const model::LeagueMemberClass& member = row->Member;
    sequence_.Append(UserMember->Init(member, League->type, true, 0));
    FreezeUser();
    if (member.lastRank != 0 && member.lastRank != member.rank) {
      // The places are read from the list as laid out for the new ranks, before the list stops laying out.
      ui::Rebuild(*Members);
      if (auto* layout = Members->Get<ui::LinearLayout>()) layout->SetEnabled(false);
      // Ranks count from 1 and the scroll from 0: a climb from rank 8 to rank 5 scrolls from 7 to
      // 4, with the same delay and duration as the row's own slide.
      sequence_.Join(MembersContent->DOScroll(member.lastRank - 1, member.rank - 1, kScroll, 0, 0)
                         .SetDelay(kScrollDelay));
      const engine::Tween move =
          AnimatedMoveUser(GetLastIndex(member.lastRank), GetCurrentIndex(member.rank), kScroll);
      // moving_ is set only if a slide was really built. If not, nothing would call SettleUser, so
      // the layout is switched on again here.
      if (moving_)
        sequence_.Join(move.SetDelay(kScrollDelay).OnComplete([this] { SettleUser(); }));
      else if (auto* layout = Members->Get<ui::LinearLayout>())
        layout->SetEnabled(true);
    } else {
      MembersContent->Scroll(i);
      // A user with no earlier rank, or with unchanged points, is shown their row first and then
      // the list glides back to its top. The tween is kept apart from sequence_ so that FreezeUser
      // can stop it alone.
      if (member.lastRank == 0 || member.lastPoint == member.point)
        ScrollContentSequence = tween::AnchoredMove(*Members, {Members->AnchoredPosition().x, 0}, kSlideBack)
                                    .SetDelay(kSlideBackDelay);
    }
    // With unchanged points there is no count to wait for, so the callback runs at once; otherwise
    // it follows the sequence and a short pause.
    if (member.lastPoint == member.point) return engine::Call(animation_end_);
    sequence_.AppendInterval(kAfterCount).AppendCallback([this] { engine::Call(animation_end_); });
    return;
  }
  MembersContent->Scroll(0);
  engine::Call(animation_end_);
}

engine::Tween LeagueMenu::AnimatedMoveUser(int from, int to, float duration) {
  const int count = Members->ChildCount();
  // An index outside the list or an unchanged place gives an empty tween and leaves moving_ alone,
  // which the caller reads as no slide.
  if (from < 0 || from >= count || to < 0 || to >= count || from == to) return {};
  std::vector<float> heights;
  for (int i = 0; i < count; ++i) heights.push_back(Members->Child(i).LocalPosition().y);
  engine::Node& user = Members->Child(to);
  // Swapping places with each row it passed puts the user's row at its old place and them one place back.
  // The lines between the tiers keep theirs: a row only ever takes another row's place.
  const int step = to < from ? 1 : -1;
  // From 4 to 1, the rows at 2, 3 and 4 take the places of 1, 2 and 3 in turn, and the user's row
  // ends at the place of 4.
  for (int k = to + step; k != from + step; k += step) {
    engine::Node& passed = Members->Child(k);
    if (!passed.Get<LeagueMemberUI>()) continue;
    const engine::Vec3 there = passed.LocalPosition();
    passed.SetLocalPosition({there.x, user.LocalPosition().y, there.z});
    user.SetLocalPosition({user.LocalPosition().x, there.y, user.LocalPosition().z});
  }
  const float home = heights[static_cast<std::size_t>(to)];
  // Once the user's row is last in the list, the children behind its index move up by one.
  // Removing its height keeps child j and heights[j] in step. Being last also draws the row over
  // those it passes, and the layout must stay off meanwhile.
  heights.erase(heights.begin() + to);
  user.SetSiblingIndex(count - 1);
  moving_ = &user;
  moving_to_ = to;
  // These bound the children that were shifted, counted without the user's row. From 4 to 1 they
  // are 1 to 3, and from 1 to 4 again 1 to 3. A tier line in between moves to the height it
  // already has.
  const int last = to < from ? from - 1 : from;
  const int next = to >= from ? to - 1 : to;
  engine::Tween move = tween::Sequence(*this);
  for (int j = std::min(last, next); j <= std::max(last, next); ++j)
    move.Join(tween::LocalMoveY(Members->Child(j), heights[static_cast<std::size_t>(j)], duration));
  return move.Join(tween::LocalMoveY(user, home, duration));
}

void LeagueMenu::ShowLeagueInfoPopup(int tab) {
  if (auto* popup = PopupHandler::Instance->LeagueInfoPopup) popup->ShowPopup(Tab, Dim, tab);
}

void LeagueMenu::ShowLastLeaguePopup() {
  if (!League) return;
  if (auto* popup = PopupHandler::Instance->LastLeaguePopup)
    popup->ShowPopup(model::kLastLeaguePrefix + League->type.substr(0, 1), Dim,
                     core::AnimationMode::ScaleMoveUp);
}

void LeagueMenu::ShowMissions() {
  // The ladder switches from the daily league to the one on show. The next Init sets it back to
  // the daily league and decides anew about the button.
  Mission->League = League;
  Mission->Init();
  MissionsButton->SetActive(false);
}

void LeagueMenu::GoToPrematch() {
  // The menu closes first, so its end callback has run before the search for a match begins.
  Close();
  match::MatchHandler::Instance->FindMatch();
}

bool LeagueMenu::CheckAlarm() const {
  const BallBasketUI* basket = UiHandler::Instance->HomeMenu->BallBasket;
  return basket && basket->IsFull();
}

void LeagueMenu::Close() {
  core::Use<HomeLinks>().InitHeader(false);
  Dim->SetActive(false);
  if (auto* popup = PopupHandler::Instance->LeagueInfoPopup) popup->Close();
  if (auto* popup = PopupHandler::Instance->LastLeaguePopup) popup->Close();
  UiHandler::Instance->HideMenu(node(), core::AnimationMode::Simple);
  // The callback runs after the menu has been told to hide, and before any social media prompt.
  engine::Call(end_);
  if (core::LiveOptions::Instance->UIData.socialMediaAfterCloseMenu)
    core::Use<EventLinks>().AutoShowSocialMedia();
}

// --- The popup ------------------------------------------------------------------------------------------

void LeaguePopupUI::ShowPopup(int tab, engine::Action end, core::AnimationMode mode, bool send_request,
                              int prize_point) {
  animationMode = mode;
  sendRequest = send_request;
  // The prize points are set before ChangeTab, because filling the table reads them for the strip
  // and the rows.
  prizePoint = prize_point;
  TabGroup->Select(tab);
  ChangeTab(tab);
  end_ = std::move(end);
}

bool LeaguePopupUI::IsShowing() const { return node().ActiveSelf(); }

void LeaguePopupUI::Show(engine::Action loaded) {
  UiHandler::Instance->ShowPopup(node(), animationMode, true, loaded);
}

void LeaguePopupUI::OnFilled() {
  const std::string& user = model::UserProfile().id;
  for (int i = 0; i < Members->ChildCount(); ++i) {
    auto* row = Members->Child(i).Get<LeagueMemberUI>();
    if (!row || !row->node().ActiveSelf() || row->Member.user != user) continue;
    UserInContent = row;
    // The pinned copy is filled even though the user is listed, since FreezeUser may show it as
    // soon as the list scrolls. It gets 0 prize points, so only the list row deals with them.
    UserMember->Init(row->Member, League->type, false, 0);
    FreezeUser();
    MembersContent->Scroll(i);
    // The icons fly to the points image of the user's row. Setting the prize to 0 keeps a later
    // fill, such as after a change of tab, from repeating the flight. If the user is not listed,
    // the prize is kept for the next fill.
    if (prizePoint > 0) {
      UiHandler::Instance->CollectionController->AddTask(
          {TypeParticle::VelmoraPoint, kCollectIcons, engine::Vec3(0),
           row->PointImage ? &row->PointImage->node() : nullptr});
      prizePoint = 0;
    }
    return;
  }
}

void LeaguePopupUI::ShowLeagueInfoPopup() {
  if (auto* popup = PopupHandler::Instance->LeagueInfoPopup) popup->ShowPopup(Tab, nullptr, 0);
}

void LeaguePopupUI::ShowLastLeaguePopup() {
  if (!League) return;
  if (auto* popup = PopupHandler::Instance->LastLeaguePopup)
    popup->ShowPopup(model::kLastLeaguePrefix + League->type.substr(0, 1), nullptr,
                     core::AnimationMode::ScaleMoveUp);
}

void LeaguePopupUI::Close() {
  core::Use<HomeLinks>().InitHeader(false);
  if (auto* popup = PopupHandler::Instance->LeagueInfoPopup) popup->Close();
  if (auto* popup = PopupHandler::Instance->LastLeaguePopup) popup->Close();
  UiHandler::Instance->HidePopup(node(), core::AnimationMode::Simple);
  engine::Call(end_);
}

// --- The booster label ----------------------------------------------------------------------------------

void BoosterLabel::Init(const model::BoosterClass& boost) {
  // The label is hidden while it is filled and shown once the icon and name are set.
  node().SetActive(false);
  const std::string name(engine::EnumName(boost.booster_key));
  engine::LogInfo("initBooster {}", name);
  // A booster with no picture listed here leaves sku null, and the icon keeps the sprite it had.
  const char* sku = boost.booster_key == model::BoosterKey::WinPrize2x      ? "Booster2x"
                    : boost.booster_key == model::BoosterKey::Point2x       ? "Booster2xPoint"
                    : boost.booster_key == model::BoosterKey::UnlimitBasket ? "BoosterBasket"
                                                                            : nullptr;
  if (sku) ico->SetSprite(Catalogue().GetShopItemPicture(sku));
  core::Extention::SetLocalizedStringOrText(nam, "UiTable", name);
  node().SetActive(true);
  // The remaining time is written once per call; nothing in this method keeps it counting down.
  timer->SetText(core::Extention::ToTime(boost.ToEnd()));
}

}  // namespace screens
