/*
 * Fills the league's popups and its mission ladder from the tier configuration and the user's
 * profile. The information and last-league popups pick a league by its type string and hand their
 * nodes to the UI handler; the ladder shows and hides its own node. Tiers come from the meta data,
 * while league objects are shared with the profile, so an answer written into one is still there
 * at the next opening. Views are reused between fills: surplus ones are hidden, and prize rows,
 * member rows and ladder steps are cloned from the first view when too few exist. That first view
 * must therefore be in the layout.
 */
#include "events/league/league_views.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>

#include <fmt/format.h>
#include "core/services/game_analytics_handler.h"
#include "core/util/extention.h"
#include "engine/json/json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/league/league_rows.h"
#include "events/prizes/prizes_ui.h"

#include "model/api/endpoints.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/counting.h"
#include "shell/popups/msg_box.h"
#include "shell/theme/theme.h"
#include "shell/widgets/content_controller_ui.h"
#include "shell/widgets/tabs.h"

namespace screens {
namespace tween = engine::tween;
using model::LeagueDataResponse;

namespace {

// Waited once after a redraw that enables a prize; the later shakes follow one another without
// this pause.
constexpr float kShakeWait = 0.2f;
constexpr float kShake = 0.5f;
constexpr float kShakeStrength = 5;
constexpr int kShakeVibrato = 3;

// Any type but "d" gets the weekly tiers, "ld" included, so callers pass the plain "d" or "w". The
// result refers into the meta data and is not a copy.
const std::vector<LeagueDataResponse>& Tiers(const std::string& type) {
  return type == "d" ? model::Meta().LeagueConfig.daily : model::Meta().LeagueConfig.stars;
}

// For a text that is itself put into another entry as an argument, such as the league's name
// inside the popup's title.
std::string Localized(const std::string& key) {
  return core::Extention::GetLocalizedStringOrText("UiTable", key);
}

/// Takes the line rows out of the list and puts them after the rows of promotion and before those of
/// relegation, as far as the group is big enough for either.
void PlaceLines(engine::Node& members, engine::Node& promotion, engine::Node& relegation,
                const std::optional<LeagueDataResponse>& tier, int listed) {
  // Lines left from an earlier fill would count in `ChildCount` and shift the positions below, so
  // both leave the list first. They stay hidden beside it when there is no tier or the group is
  // too small.
  for (engine::Node* marker : {&promotion, &relegation}) {
    marker->SetParent(*members.Parent());
    marker->SetActive(false);
  }
  if (!tier) return;
  // The group must list more teams than `minMember`: with 5 as the minimum, 5 teams get no line
  // and 6 do. A promotion of 3 puts the line at child 3, right after the rows at 0, 1 and 2.
  if (tier->promotion > 0 && tier->minMember < listed && tier->promotion <= members.ChildCount()) {
    promotion.SetParent(members);
    promotion.SetSiblingIndex(tier->promotion);
    promotion.SetActive(true);
  }
  const int above = tier->capacity - tier->relegation - 2;
  if (tier->relegation > 0 && members.ChildCount() >= tier->capacity - tier->relegation && above >= 0 &&
      members.Child(above).ActiveSelf() && tier->minMember < listed) {
    relegation.SetParent(members);
    relegation.SetSiblingIndex(tier->capacity - tier->relegation);
    relegation.SetActive(true);
  }
}

/// A tier that sends no team up or none down says so, instead of counting "0 teams".
std::string RulesKey(std::string_view key, const LeagueDataResponse& tier) {
  const bool up = tier.promotion > 0, down = tier.relegation > 0;
  // With "DailyLeagueRules", a tier with 0 up and 3 down gives "DailyLeagueRulesNoPromotion", and
  // one with 0 for both gives "DailyLeagueRulesNoChange". Each key needs its own entry in the
  // table.
  return std::string(key) + (up && down ? "" : up ? "NoRelegation" : down ? "NoPromotion" : "NoChange");
}

}  // namespace

// --- Information ----------------------------------------------------------------------------------------

void LeagueInfoPopupUI::Awake() {
  TabGroup->Action = [this](int tab) { ChangeTab(tab); };
}

// `league_tab` chooses the league, 0 for daily and anything else for weekly, while `popup_tab`
// chooses the page: 0 prizes, 1 overview, 2 rules. The content is filled before the popup is
// shown. `dim` may be null; otherwise it is kept until `Close` switches it off.
void LeagueInfoPopupUI::ShowPopup(int league_tab, engine::Node* dim, int popup_tab) {
  Dim = dim;
  TabGroup->Select(popup_tab);
  ChangeTab(popup_tab);
  Init(league_tab);
  if (Dim) Dim->SetActive(true);
  UiHandler::Instance->ShowPopup(node(), core::AnimationMode::ScaleMoveUp, Dim == nullptr);
}

void LeagueInfoPopupUI::ChangeTab(int tab) {
  Tab = tab;
  Prizes->SetActive(tab == 0);
  Overview->SetActive(tab == 1);
  Rules->SetActive(tab == 2);
  if (tab == 0) {
    // The prizes start from the top whenever their tab is chosen, wherever they were scrolled to
    // before; x and z stay as they are.
    engine::Vec3 position = PrizesContent->LocalPosition();
    position.y = 0;
    PrizesContent->SetLocalPosition(position);
  }
}

// Sets `Type` before anything else, because the prizes and the rules read it from the member.
// Without a league of that type the user's level counts as 0.
void LeagueInfoPopupUI::Init(int league_tab) {
  Type = league_tab == 0 ? "d" : "w";
  const model::LeaguePtr league = model::UserProfile().league.Get(Type);
  const int user_level = league ? league->level : 0;
  Title->SetEntry("UiTable", "LeagueInfoTitle", {Localized(Type == "d" ? "DailyLeague" : "WeeklyLeague")});
  const auto& tiers = Tiers(Type);
  InitOverview(tiers, user_level);
  InitPrizes(tiers);
  InitRules(tiers, user_level);
}

// Draws the tiers as a chain of circles. With tiers of levels 1 to 4 and a user at 3, the first
// three circles are reached, the third carries the user's mark, and the connectors from 1 to 2 and
// from 2 to 3 are lit. Tiers beyond the number of views are not drawn.
void LeagueInfoPopupUI::InitOverview(const std::vector<LeagueDataResponse>& tiers, int user_level) {
  for (LeagueLevelUI* view : LeagueLevelCollection) view->node().SetActive(false);
  const std::size_t shown = std::min(tiers.size(), LeagueLevelCollection.size());
  for (std::size_t i = 0; i < shown; ++i) {
    LeagueLevelUI& view = *LeagueLevelCollection[i];
    const LeagueDataResponse& tier = tiers[i];
    view.LeagueName->SetEntry("UiTable", tier.name + "League");
    view.LeagueLogo->SetSprite(Catalogue().GetLeagueLogo(tier.logo));
    view.UserMark->SetActive(user_level == tier.level);
    view.CircleReached->SetActive(user_level >= tier.level);
    view.Circle->SetActive(user_level < tier.level);
    const bool last = i + 1 == shown;
    // The last tier has no connector, and no room kept for one that would push the row off centre.
    view.Line->Parent()->SetActive(!last);
    // `last` is tested first, since after the final tier there is no `tiers[i + 1]` to read.
    view.LineReached->SetActive(!last && user_level >= tiers[i + 1].level);
    view.node().SetActive(true);
  }
}

void LeaguePrizeItemUI::Init(const model::EarnShopClass& earn, const std::string& /*type*/) {
  Prizes->Init(earn);
  node().SetActive(true);
}

// Fills one tier's card and switches it on. The caller has hidden all cards beforehand, so a card
// that is not filled stays out of sight.
void LeaguePrizeUI::Init(const LeagueDataResponse& tier, const std::string& type) {
  LeagueName->SetEntry("UiTable", tier.name + "League");
  LeagueType->SetEntry("UiTable", type == "d" ? "DailyLeague" : "WeeklyLeague");
  LeagueLogo->SetSprite(Catalogue().GetLeagueLogo(tier.logo));
  // A tier with fewer prize rows than views leaves the rest hidden; one with more gets views enough.
  while (LeaguePrizeItemCollection.size() < tier.prizes.size())
    LeaguePrizeItemCollection.push_back(&ui::Clone(*LeaguePrizeItemCollection.front()));
  for (std::size_t j = 0; j < LeaguePrizeItemCollection.size(); ++j) {
    LeaguePrizeItemUI& item = *LeaguePrizeItemCollection[j];
    item.node().SetActive(j < tier.prizes.size());
    if (j >= tier.prizes.size()) continue;
    const auto& row = tier.prizes[j];
    // A prize row without a rank of its own is numbered by its position, so the first one shows 1.
    item.Rank->SetText(std::to_string(row.rank.value_or(static_cast<int>(j) + 1)));
    item.Init(row.earn, type);
  }
  node().SetActive(true);
}

void LeagueInfoPopupUI::InitPrizes(const std::vector<LeagueDataResponse>& tiers) {
  for (LeaguePrizeUI* view : LeaguePrizeCollection) view->node().SetActive(false);
  for (std::size_t i = 0; i < tiers.size() && i < LeaguePrizeCollection.size(); ++i)
    LeaguePrizeCollection[i]->Init(tiers[i], Type);
}

void LeagueInfoPopupUI::InitRules(const std::vector<LeagueDataResponse>& tiers, int user_level) {
  // `tiers[1]` is the fallback below, so at least two tiers are needed; with fewer, the title,
  // text and rows stay as they were.
  if (tiers.size() < 2) return;
  // The rules tell what the user's own group does at the season's end, as its table draws it; without a
  // group, the middle tier stands for them all.
  const auto own = std::ranges::find(tiers, user_level, &LeagueDataResponse::level);
  const LeagueDataResponse& tier = own != tiers.end() ? *own : tiers[1];
  if (Type == "d") {
    RulesTitle->SetEntry("UiTable", "DailyLeagueRulesTitle");
    // The match prizes come from a record that may not be cached yet; then they stay empty.
    const auto prizes =
        engine::json::Value::TryParse(model::Backend().RemoteConfig.GetKeyAsync("victoryPrize"));
    // Gives the first number of a list in the record, so [3, 1] reads as "3". A missing record, an
    // empty list or a first value that is no integer gives an empty string, and the rules are
    // still shown.
    const auto first = [&prizes](std::string_view key) {
      if (!prizes) return std::string();
      const std::vector<engine::json::Value> values = (*prizes)[key].Items();
      if (values.empty()) return std::string();
      try {
        return std::to_string(values.front().AsInteger());
      } catch (const engine::json::Error&) {
        return std::string();
      }
    };
    const std::string win = first("winPoint");
    const std::string loss = first("lossPoint");
    // The arguments go by position and are the same for all four variants of the key: capacity,
    // win, loss, promotion, relegation. The weekly text takes three, without win and loss.
    RulesText->SetEntry("UiTable", RulesKey("DailyLeagueRules", tier),
                        {std::to_string(tier.capacity), win, loss, std::to_string(tier.promotion),
                         std::to_string(tier.relegation)});
  } else {
    RulesTitle->SetEntry("UiTable", "WeeklyLeagueRulesTitle");
    RulesText->SetEntry(
        "UiTable", RulesKey("WeeklyLeagueRules", tier),
        {std::to_string(tier.capacity), std::to_string(tier.promotion), std::to_string(tier.relegation)});
  }
  // Comes last, because the rows are cut from the text that was just set.
  ShowRuleRows();
}

// Splits the finished rules text at its line breaks and gives each non-empty line a row with an
// icon. Rows without a line are hidden, and lines beyond the last row are dropped. `RuleTexts` and
// `RuleIcons` are read with the index of `RuleRows`, so they must be at least as long.
void LeagueInfoPopupUI::ShowRuleRows() {
  // The lines of the texts come in this order, whichever way a tier sends teams up or down.
  struct Mark {
    const char* icon;
    engine::Color color;
  };
  static constexpr std::array kDaily{
      Mark{"icon/users-three-fill", theme::kTurquoise}, Mark{"icon/check-circle-fill", theme::kGreen},
      Mark{"icon/x-bold", theme::kRed}, Mark{"icon/arrow-fat-up-fill", theme::kGreen},
      Mark{"icon/arrow-fat-down-fill", theme::kRed}};
  static constexpr std::array kWeekly{
      Mark{"icon/users-three-fill", theme::kTurquoise}, Mark{"icon/star-fill", theme::kGold},
      Mark{"icon/arrow-fat-up-fill", theme::kGreen}, Mark{"icon/arrow-fat-down-fill", theme::kRed}};
  const std::span<const Mark> marks = Type == "d" ? std::span<const Mark>(kDaily) : kWeekly;
  std::vector<std::string> lines;
  for (const auto line : std::views::split(RulesText->GetText(), '\n'))
    if (!std::ranges::empty(line)) lines.emplace_back(std::ranges::begin(line), std::ranges::end(line));
  for (std::size_t i = 0; i < RuleRows.size(); ++i) {
    RuleRows[i]->SetActive(i < lines.size());
    if (i >= lines.size()) continue;
    RuleTexts[i]->SetText(lines[i]);
    // Lines beyond the marks repeat the last one: a fifth weekly line has index 4, is held to 3
    // and gets the red arrow.
    const Mark& mark = marks[std::min(i, marks.size() - 1)];
    RuleIcons[i]->SetSprite(mark.icon);
    RuleIcons[i]->color = mark.color;
  }
}

void LeagueInfoPopupUI::Close() {
  if (Dim) Dim->SetActive(false);
  // A popup that is already closed is not hidden a second time.
  if (node().ActiveSelf()) UiHandler::Instance->HidePopup(node(), core::AnimationMode::Simple);
}

// --- The last league ------------------------------------------------------------------------------------

void LastLeaguePopupUI::ShowPopup(const std::string& type, engine::Node* dim, core::AnimationMode animation) {
  // A type that opens nothing must not leave the caller under its dim.
  if (type != "ld" && type != "lw") return;
  Dim = dim;
  animationMode = animation;
  if (Dim) Dim->SetActive(true);
  Init(type);
}

// Takes "ld" or "lw" only. The league may be null here, which `Fill` shows as an empty table. The
// popup is opened first and `Load` handed along as its callback, with the loading sign on until
// `Fill` switches it off.
void LastLeaguePopupUI::Init(const std::string& type) {
  Loading->SetActive(true);
  if (type != "ld" && type != "lw") return;
  LeagueName = type;
  League = model::UserProfile().league.Get(type);
  Title->SetEntry("UiTable", type == "ld" ? "LastDailyLeagueResult" : "LastWeeklyLeagueResult");
  UiHandler::Instance->ShowPopup(node(), animationMode, Dim == nullptr, Guard([this] { Load(); }));
}

// An empty member list means that the teams have not been fetched yet. A league that has them, or
// no league at all, is drawn at once without a request.
void LastLeaguePopupUI::Load() {
  if (!League || !League->memberCollection.empty()) return Fill();
  const auto tier = model::Meta().LeagueConfig.GetLeague(*League);
  std::optional<int> count;
  if (tier) count = tier->capacity;
  // The popup may turn to another league while the request runs. The answer still belongs to the
  // league it was asked for, and it is drawn only if that one is still shown.
  const model::LeaguePtr asked = League;
  model::LeagueProfile::GetLeague(
      asked->id, count,
      Guard([this, asked, name = LeagueName](const core::HttpResponse<model::LeagueResponse>& answer) {
        if (!answer.Succeeded()) return ShowMessage({.description = "ConnectionFailed"});
        asked->Reset(answer.SerializedBody);
        // The answer may bring another type with it, so the requested one is put back. It was
        // captured with the request, as `LeagueName` may have changed since.
        asked->type = name;
        if (asked == League) Fill();
      }));
}

// Pairs row i with member i, which the scroll at the end relies on. Safe to repeat for another
// league: rows are reused, missing ones cloned and surplus ones hidden.
void LastLeaguePopupUI::Fill() {
  std::vector<LeagueMemberUI*> rows;
  // The line markers can be children of the list too; asking for the row component leaves them
  // out.
  for (int i = 0; i < Members->ChildCount(); ++i)
    if (auto* row = Members->Child(i).Get<LeagueMemberUI>()) rows.push_back(row);
  if (!League) {
    for (LeagueMemberUI* row : rows) row->node().SetActive(false);
    Loading->SetActive(false);
    return;
  }
  LeagueInfo->InitLastResult(League);
  Promotion->SetParent(*Members->Parent());
  Relegation->SetParent(*Members->Parent());
  const auto& members = League->memberCollection;
  while (rows.size() < members.size()) rows.push_back(&ui::Clone(*rows.front(), Members));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i < members.size())
      rows[i]->Init(members[i], League->type, false, 0);
    else
      rows[i]->node().SetActive(false);
  }
  const int listed = static_cast<int>(members.size());
  // The user is pinned only when ranked beyond the listed teams: with 50 listed, rank 73 is pinned
  // and rank 20 is not.
  const bool pinned = League->userRank > listed;
  if (pinned) UserMember->Init(MemberOfUser(*League), League->type, false, 0);
  UserMember->node().SetActive(pinned);
  if (auto* list = Members->GetInParent<ui::ScrollView>())
    EndListAbovePinned(list->node(), UserMember->node());
  // Needs the surplus rows hidden already, as the relegation line depends on whether the row above
  // it is active.
  PlaceLines(*Members, *Promotion, *Relegation, model::Meta().LeagueConfig.GetLeague(*League), listed);
  Loading->SetActive(false);
  // A listed user has no pinned row: the table opens on the user's own row.
  const std::string& user = model::UserProfile().id;
  const auto own = std::ranges::find(members, user, &model::LeagueMemberClass::user);
  if (own != members.end()) ScrollToRow(rows[static_cast<std::size_t>(own - members.begin())]->node());
}

void LastLeaguePopupUI::Close() {
  if (Dim) Dim->SetActive(false);
  if (node().ActiveSelf()) UiHandler::Instance->HidePopup(node(), core::AnimationMode::Simple);
}

// --- Missions -------------------------------------------------------------------------------------------

void LeagueMissionPopupUI::ShowMenu(const model::LeaguePtr& league) {
  League = league;
  Init();
}

// Builds the whole ladder, and serves again as the redraw after a prize was asked for. Without a
// league, or with no steps, the ladder is hidden.
void LeagueMissionPopupUI::Init() {
  model::Meta().GetLeagueData();
  if (!League) return node().SetActive(false);
  if (League->type == "d" || League->type == "w") {
    const auto& tiers = Tiers(League->type);
    const auto tier = std::ranges::find(tiers, League->level, &LeagueDataResponse::level);
    if (tier != tiers.end()) MissionData = tier->mission;
    if (Heading)
      Heading->SetEntry("UiTable", League->type == "d" ? "LeagueMissions" : "WeeklyLeagueMissions");
  }
  const int n = static_cast<int>(MissionData.size());
  if (n > 0) {
    Mission = League->mission;
    // One view more than steps: the first is the start of the ladder.
    while (static_cast<int>(MissionPrizeCollection.size()) < n + 1)
      MissionPrizeCollection.push_back(&ui::Clone(*MissionPrizeCollection.front(), Steps));
    for (MissionPrizeUI* view : MissionPrizeCollection) view->node().SetActive(false);
    const engine::Action redraw = Guard([this] { Init(); });
    const model::MissionDataResponse start{.step = 0, .point = 0, .earn = {}};
    MissionPrizeCollection[0]->Init(start, League, MissionData[0].point, Mission, redraw, false);
    for (int k = 1; k <= n; ++k) {
      const bool last = k == n;
      // Each view draws the stretch up to the next step. With steps at 10, 30 and 60 points, the
      // start covers 0 to 10, the first step 10 to 30 and the second 30 to 60; the last gets its
      // own point and thus no stretch.
      const int next = last ? MissionData[k - 1].point : MissionData[k].point;
      MissionPrizeCollection[k]->Init(MissionData[k - 1], League, next, Mission, redraw, last);
    }
  }
  node().SetActive(!MissionData.empty());
}

void LeagueMissionPopupUI::Close() { node().SetActive(false); }

void MissionPrizeUI::Init(const model::MissionDataResponse& step, const model::LeaguePtr& league,
                          int next_point, const std::shared_ptr<model::LeagueMissionClass>& record,
                          engine::Action redraw, bool last) {
  League = league;
  // A user without a mission record is treated as having an empty one, so the code below need not
  // test for null.
  mission = record ? record : std::make_shared<model::LeagueMissionClass>();
  ReInit = std::move(redraw);
  // A redraw reuses the view, so the shake of its former state has to end before the new state is
  // worked out.
  shake_.Kill();
  LineHolder->SetActive(!last);
  std::string text = Grouped(step.point);
  if (league->type == "w") text += "<sprite name=stars>";
  Point->SetText(text);
  const int highest = mission->highestPoint;
  // The share of the way to the next step: from 10 to 30 points, a best of 20 fills 0.5, 45 is
  // held to 1 and 5 gives 0. Equal points also give 0, which keeps the division from a zero
  // divisor.
  Fill = highest < step.point || step.point >= next_point
             ? 0
             : std::min(1.0f, static_cast<float>(highest - step.point) /
                                  static_cast<float>(next_point - step.point));
  Line->SetLocalScale(engine::Vec3(Fill, 1, 1));
  bool enabled = false;
  bool reached = false;
  bool taken = false;
  if (step.earn.Type() == model::ShopItemType::None) {
    Prize->SetActive(false);
  } else {
    // Prizes are taken in order, and the record's `step` is the last one taken. At 2, steps 1 and
    // 2 are taken and step 3 can be taken once its points are reached; step 4 may count as reached
    // but stays disabled until 3 is taken.
    taken = mission->step >= step.step;
    Prize->SetActive(!taken);
    reached = !taken && highest >= step.point;
    enabled = step.step == mission->step + 1 && highest >= step.point;
    Prize->Get<ui::Button>()->interactable = enabled;
    prizeui->Init(step.earn, false);
  }
  Lock->SetActive(enabled);
  Reached->SetActive(reached);
  Taken->SetActive(taken);
  if (enabled)
    shake_ = tween::Sequence(*this).AppendInterval(kShakeWait).AppendCallback([this] { Shake(); }).Unscaled();
  node().SetActive(true);
}

// Starts itself again on completion, so the prize shakes until `Init` kills the tween.
void MissionPrizeUI::Shake() {
  shake_ =
      tween::ShakePosition(*Prize, engine::Vec3(kShakeStrength, kShakeStrength, 0), kShake, kShakeVibrato)
          .Unscaled()
          .OnComplete([this] { Shake(); });
}

void MissionPrizeUI::TakePrize() {
  if (!League || !mission) return;
  // Off before the request goes out, so a second tap cannot ask for the same prize while the first
  // is pending. The redraw after the answer sets the button anew from the record.
  Prize->Get<ui::Button>()->interactable = false;
  mission->TakePrize(League->id, Guard([this](const std::optional<model::MissionPrizeResponse>& answer) {
                       core::GameAnalyticsHandler::SendEvent(
                           fmt::format("LeagueMission:Take:{}", mission ? mission->step : 0));
                       if (!answer) {
                         ShowMessage({.description = "PrizeFailed"});
                         return engine::Call(ReInit);
                       }
                       // The prize reaches the profile before the redraw. `ReInit` redraws the
                       // whole ladder and not just this view, since taking one step can enable the
                       // next.
                       model::ProfileHandler::Instance->ApplyItem(answer->mission_prize);
                       engine::Call(ReInit);
                     }));
}

}  // namespace screens
