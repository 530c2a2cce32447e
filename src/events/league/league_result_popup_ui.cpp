/*
 * Walks the user through the leagues that have ended, one result at a time on a single reused
 * screen. ShowPopup queues them, TryJoin gets the new leagues from the server, and Init fills the
 * screen for the entry at the front of the queue. Click collects a waiting prize or moves on, and
 * the callback given to Init then drops the shown entry and picks the next: FirstResult after the
 * first screen, FurtherResult after later ones. When the queue is empty the walk leads to the
 * league table, or straight to the stored end action if the user has no league records.
 */
#include "events/league/league_result_popup_ui.h"

#include <algorithm>

#include "core/config/live_options.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/league/league_table.h"
#include "events/prizes/prizes_ui.h"
#include "model/api/endpoints.h"
#include "model/menu_links.h"
#include "model/meta_handler.h"
#include "model/profile/profile_handler.h"
#include "shell/catalogue/ui_option.h"
#include "shell/controller/popup_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/header_ui.h"
#include "shell/home/home_menu.h"
#include "shell/popups/msg_box.h"

namespace screens {
using core::AnimationMode;
using core::MsgBoxType;

namespace {

// Results are queued in this order, so with all three ended "d" comes first.
constexpr const char* kTypes[] = {"d", "w", "t"};
constexpr int kWeeklyTab = 1;

model::LeagueProfile& Leagues() { return model::UserProfile().league; }

// Looks for the letter anywhere in the type, so "ld" gets the same titles as "d". Type "w" at
// level 2 gives "SilverVelmoraResult"; an unknown type or a level outside 1 to 3 gives null, and
// Init then leaves the title text as it was.
const char* ResultTitle(const std::string& type, int level) {
  static constexpr const char* kDaily[] = {"BronzeDailyLeagueResult", "SilverDailyLeagueResult",
                                           "GoldDailyLeagueResult"};
  static constexpr const char* kWeekly[] = {"BronzeVelmoraResult", "SilverVelmoraResult",
                                            "GoldVelmoraResult"};
  if (level < 1 || level > 3) return nullptr;
  if (type.find('d') != std::string::npos) return kDaily[level - 1];
  if (type.find('w') != std::string::npos) return kWeekly[level - 1];
  return nullptr;
}

// Compares the whole type, unlike ResultTitle, so a prefixed type gets no suffix. The leading
// space parts the sprite from the number before it.
std::string PointSuffix(const std::string& type) {
  if (type == "d") return " <sprite name=daily>";
  if (type == "w") return " <sprite name=stars>";
  return "";
}

}  // namespace

// An entry without a league was never played and holds nothing. For the others the finished season
// is looked up afresh on each call, so an entry stops counting once Collect has marked its record
// as taken.
bool LeagueResultPopupUI::HoldsPrize(const Entry& entry) {
  if (!entry.league) return false;
  const model::LeaguePtr last = Leagues().Get(model::kLastLeaguePrefix + entry.type);
  const model::LeagueRecordsPtr record =
      last ? model::UserProfile().userMetaData.GetLeagueRecords(last->id) : nullptr;
  return record && !record->take;
}

void LeagueResultPopupUI::ShowPopup(engine::Action end) {
  end_ = std::move(end);
  state = kJoin;
  prizeCount = 0;
  // Each start shows its own seasons only; nothing left from an earlier walk comes first.
  entries_.clear();
  for (const char* type : kTypes) {
    const model::LeaguePtr league = Leagues().Get(type);
    // A league that is missing counts like one that has ended, and its entry keeps a null pointer.
    // The type is stored beside it because it can't be read from the league then.
    if (!league || !league->active) entries_.push_back({league, type});
  }
  // With nothing ended no request is sent. The later steps read the front of the queue, so they
  // must not start with an empty one.
  if (entries_.empty()) return engine::Call(end_);
  TryJoin();
}

// Can be repeated after a failure, since the queue stays untouched until an answer succeeds. If
// the user declines to retry, the walk ends without showing a result.
void LeagueResultPopupUI::TryJoin() {
  model::Backend().Send(model::api::kJoinLeague,
                        Guard([this](const core::HttpResponse<std::vector<model::LeagueResponse>>& answer) {
                          if (!answer.Succeeded()) {
                            return ShowMessage({.description = "JoinLeagueFailed",
                                                .yes = "Retry",
                                                .no = "Cancel",
                                                .type = MsgBoxType::Question,
                                                .callback = Guard([this](bool retry) {
                                                  if (retry) return TryJoin();
                                                  engine::Call(end_);
                                                })});
                          }
                          // The profile must hold the new leagues before Init runs, because Init
                          // looks up NewLeague there and compares its level with the finished one.
                          // The queue still points at the old entries.
                          for (const model::LeagueResponse& league : answer.SerializedBody)
                            Leagues().Replace(league);
                          if (HomeMenu* home = UiHandler::Instance->HomeMenu) home->CheckLeagueButton();
                          // The new daily league holds the points that were won before it opened.
                          if (HeaderUI* header = UiHandler::Instance->Header) header->Refresh();
                          League = entries_.front().league;
                          type_ = entries_.front().type;
                          Init(Guard([this] { FirstResult(); }));
                        }));
}

// League and type_ must be set before this call. The popup is reused for each result, so effects,
// panels and counts are reset first, or those of the previous league would show through.
void LeagueResultPopupUI::Init(engine::Action callback) {
  WinPartical->SetActive(false);
  LossPartical->SetActive(false);
  Prizes->node().SetActive(false);
  callback_ = std::move(callback);
  state = kJoin;
  prizeCount = 0;
  // Without an earlier league the notice names the daily league, whatever type_ holds.
  const std::string type = League ? type_ : std::string(model::kDailyLeague);
  NewLeague = Leagues().Get(type);
  const model::LeagueConfigResponse& config = model::Meta().LeagueConfig;
  LastLeague = nullptr;
  leagueRecords = nullptr;
  if (League) {
    LastLeague = Leagues().Get(model::kLastLeaguePrefix + type);
    if (LastLeague) {
      leagueRecords = model::UserProfile().userMetaData.GetLeagueRecords(LastLeague->id);
      // Levels rise with the tier: finished at 1 and now at 2 is a promotion, finished at 3 and
      // now at 2 a relegation. Without a new league the finished level is compared with itself,
      // which gives kSameTier.
      const int level = NewLeague ? NewLeague->level : LastLeague->level;
      state = LastLeague->level < level ? kPromotion : LastLeague->level > level ? kRelegation : kSameTier;
    }
  }
  prizeCount = leagueRecords ? leagueRecords->prize.PackCount() : 0;
  WinPartical->SetActive(prizeCount > 0);
  ButtonText->SetEntry("UiTable", prizeCount > 0 ? "CollectReward" : "Ok");
  // The state is also the index of its picture, so the order of TitleSprites must match the State
  // enum.
  if (state < static_cast<int>(TitleSprites.size()))
    Title->SetSprite(TitleSprites[static_cast<std::size_t>(state)]);

  // A league that has ended but has no finished season on record also stays at kJoin and gets the
  // join notice.
  const bool result = state != kJoin;
  RankPanel->SetActive(result);
  ChampionPanel->SetActive(result);
  JoinPanel->SetActive(!result);
  if (!result) {
    if (NewLeague)
      if (const auto name = config.GetLeagueName(*NewLeague)) TitleText->SetEntry("UiTable", *name);
    PrizePanel->SetActive(false);
    NoPrizePanel->SetActive(false);
    JoinLeagueText->SetEntry("UiTable", "JoinLeagueText");
  } else {
    // Either a prize or a promotion is enough for the winning effect, so a relegated user with a
    // prize sees both effects.
    if (state == kPromotion) WinPartical->SetActive(true);
    if (state == kRelegation) LossPartical->SetActive(true);
    // League can't be null here, since the state leaves kJoin only inside the check on it above.
    if (const char* title = ResultTitle(League->type, League->level)) TitleText->SetEntry("UiTable", title);
    // The rank was won in the finished group's tier, whatever tier the new season is in.
    if (const auto tier = LastLeague ? config.GetLeague(*LastLeague) : std::nullopt)
      RankLogo->SetSprite(Catalogue().GetLeagueLogo(tier->logo));
    NoPrizePanel->SetActive(prizeCount == 0);
    PrizePanel->SetActive(false);
    if (prizeCount > 0) {
      // A live option picks between two displays of the same prize: the Prizes widget, or the
      // plain row of icons. PrizePanel stays hidden for the first.
      if (core::LiveOptions::Instance->UIData.showPrizeEarn) {
        Prizes->Init(leagueRecords->prize);
      } else {
        PrizePanel->SetActive(true);
        for (std::size_t i = 0; i < PrizeIcons.size(); ++i) {
          // With two packs the first two icons are shown and the third is hidden; hidden icons
          // never read the pack list.
          const bool shown = static_cast<int>(i) < prizeCount;
          PrizeIcons[i]->node().SetActive(shown);
          if (shown) PrizeIcons[i]->SetSprite(Catalogue().GetShopItemPicture(leagueRecords->prize.pack[i]));
        }
      }
    }
  }
  const std::string suffix = NewLeague ? PointSuffix(NewLeague->type) : "";
  if (leagueRecords) {
    UserRankText->SetEntry("UiTable", "LeagueResultRank", {std::to_string(leagueRecords->rank)});
    UserPoint->SetText(std::to_string(leagueRecords->point) + suffix);
  }
  // A group without members has no champion to name.
  const auto champion = LastLeague ? model::LeagueProfile::GetChampion(LastLeague) : std::nullopt;
  if (result) ChampionPanel->SetActive(champion.has_value());
  if (champion) {
    ChampionText->SetEntry("UiTable", "LeagueResultChampion", {engine::Literal(champion->teamName)});
    ChampionPoint->SetText(std::to_string(champion->point) + suffix);
  }
  // Shown last, once the texts and panels are set for this result.
  UiHandler::Instance->ShowMenu(node(), AnimationMode::Simple);
}

// One button serves both cases. The test is the record's take flag and not prizeCount, so an
// untaken record without packs also goes through Collect.
void LeagueResultPopupUI::Click() {
  if (!leagueRecords || leagueRecords->take) {
    UiHandler::Instance->HideMenu(node(), AnimationMode::Simple);
    return engine::Call(callback_);
  }
  Collect();
}

void LeagueResultPopupUI::Collect() {
  // The request keeps its own pointer to the record, so the answer marks the one that was asked
  // for even if leagueRecords has changed by then.
  const model::LeagueRecordsPtr record = leagueRecords;
  model::Backend().Send(
      model::api::kTakeLeaguePrize, {.league_id = record->id},
      Guard([this, record](const core::HttpResponse<model::ItemList>& answer) {
        if (!answer.Succeeded()) {
          // The prize stays to be taken: the user may try again, or go on and find it here another time.
          return ShowMessage({.description = "PrizeFailed",
                              .yes = "Retry",
                              .no = "Cancel",
                              .type = MsgBoxType::Question,
                              .callback = Guard([this](bool retry) {
                                if (retry) return Collect();
                                // Giving up moves the walk on with take still false, so HoldsPrize
                                // keeps finding this prize.
                                UiHandler::Instance->HideMenu(node(), AnimationMode::Simple);
                                engine::Call(callback_);
                              })});
        }
        UiHandler::Instance->HideMenu(node(), AnimationMode::Simple);
        // Taken once: a later tap on this result, or another walk over it, does not ask again.
        record->take = true;
        model::ItemList items = answer.SerializedBody;
        // The items are applied before the points are added to the list, so the points entry
        // serves the pack popup and isn't applied here.
        model::ProfileHandler::Instance->ApplyItem(items, false);
        if (record->prize.point > 0) {
          const model::LeaguePtr weekly = Leagues().Get(model::kWeeklyLeague);
          // Carries the points won together with the user's standing in the weekly league, or 0
          // without one.
          model::ItemResponse points(model::CurrencyType::Point, record->prize.point,
                                     weekly ? weekly->userPoint : 0);
          points.index = 1;
          items.push_back(points);
        }
        core::Use<model::PackOpener>().ShowMultiPackPopup(items, Guard([this] { engine::Call(callback_); }));
      }));
}

void LeagueResultPopupUI::OpenTable(int prize_point) {
  PopupHandler::Instance->LeaguePopup->ShowPopup(kWeeklyTab, end_, AnimationMode::ScaleMoveUp, true,
                                                 prize_point);
}

// Needs a queue that isn't empty. After a join notice, an entry without a league is dropped while
// one with an untaken prize stays; after a real result just the shown entry goes.
void LeagueResultPopupUI::DropShown() {
  const bool joined = state == kJoin;
  entries_.erase(entries_.begin());
  // A join notice stands for every league joined at once, and after the second result only prizes still
  // waiting are worth a screen; but no season prize is passed over.
  if (joined) std::erase_if(entries_, [](const Entry& entry) { return !HoldsPrize(entry); });
}

// Callers check first that an entry is left. From here on each screen ends in FurtherResult.
void LeagueResultPopupUI::ShowNext() {
  League = entries_.front().league;
  type_ = entries_.front().type;
  Init(Guard([this] { FurtherResult(); }));
}

void LeagueResultPopupUI::FirstResult() {
  // Read before ShowNext, because Init replaces leagueRecords. The value reaches the table only if
  // this first result was also the last.
  const int won = leagueRecords ? leagueRecords->prize.point : 0;
  DropShown();
  if (!entries_.empty()) return ShowNext();
  if (model::UserProfile().userMetaData.leagueRecordCollection.empty()) return engine::Call(end_);
  OpenTable(won);
}

void LeagueResultPopupUI::FurtherResult() {
  DropShown();
  // Applies whatever the last screen was, so from the third screen on each one has a prize to
  // collect.
  std::erase_if(entries_, [](const Entry& entry) { return !HoldsPrize(entry); });
  if (!entries_.empty()) return ShowNext();
  if (model::UserProfile().userMetaData.leagueRecordCollection.empty()) return engine::Call(end_);
  // After more than one screen a notice comes before the table, and the table gets -1 in place of
  // the points won.
  PopupHandler::Instance->JoinLeaguePopup->ShowPopup(Guard([this] { OpenTable(-1); }));
}

// The action waits in end_ until the button is clicked.
void JoinLeaguePopupUI::ShowPopup(engine::Action end) {
  end_ = std::move(end);
  UiHandler::Instance->ShowPopup(node(), AnimationMode::ScaleMoveUp, true);
}

void JoinLeaguePopupUI::Click() {
  UiHandler::Instance->HidePopup(node(), AnimationMode::Simple);
  engine::Call(end_);
}

}  // namespace screens
