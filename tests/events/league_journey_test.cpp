#include <algorithm>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/painter.h"
#include "tests/events/league_journey.h"

#include "engine/json/json.h"
#include "model/api/endpoints.h"
#include "shell/theme/theme.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

TEST_F(Leagues, TheMenuListsTheGroupWithTheUsersRowAndItsLines) {
  OpenHome();
  OpenLeague();
  EXPECT_EQ(menu().League, profile().league.Get("d"));
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), menu().League->memberCollection.size());
  int own = 0;
  for (LeagueMemberUI* row : rows) {
    const bool mine = row->Member.user == profile().id;
    if (mine) ++own;
    // Names that users typed stay as they are.
    if (!mine) EXPECT_EQ(row->TeamName->GetText(), engine::Literal(row->Member.teamName));
    // A medal for the first three; every other rank its number on the fourth picture.
    const int rank = row->Member.rank;
    const bool medal = rank >= 1 && rank <= 3;
    EXPECT_TRUE(row->Background->node().ActiveSelf()) << rank;
    EXPECT_EQ(row->Background->Sprite(),
              game.world().assets().Sprite("ranks/" + std::to_string(medal ? rank : 4)))
        << rank;
    EXPECT_EQ(row->Rank->node().ActiveSelf(), !medal) << rank;
    EXPECT_EQ(row->UserBackground->ActiveSelf(), mine) << rank;
  }
  EXPECT_EQ(own, 1);
  EXPECT_TRUE(menu().Promotion->ActiveInHierarchy());
  EXPECT_NE(menu().LeagueInfo->Timer->GetText(), "");

  menu().TabGroup->Select(1);
  menu().ChangeTab(1);
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the weekly rows");
  EXPECT_EQ(menu().League, profile().league.Get("w"));
  menu().ChangeTab(2);
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the cup rows");
  EXPECT_FALSE(menu().TimerHolder->ActiveSelf());
  EXPECT_TRUE(menu().LeagueInfo->Banner->ActiveSelf());
  menu().Close();
  EXPECT_FALSE(menu().node().ActiveSelf());
}

// The strip's window shows the tier the group belongs to; after a change of tier it starts at the old one
// and slides to the new one.
TEST_F(Leagues, TheTierWindowShowsTheGroupsTierAndSlidesFromTheLastOne) {
  OpenHome();
  OpenLeague();
  LeagueInfoUI& strip = *menu().LeagueInfo;
  const model::LeaguePtr daily = menu().League;
  ASSERT_EQ(daily->level, 1);
  EXPECT_EQ(TierInWindow(strip), "BronzeLeagueLogo");

  struct Change {
    int from, to;
  };
  for (const Change change :
       {Change{0, 3}, Change{0, 2}, Change{1, 2}, Change{2, 3}, Change{3, 2}, Change{2, 1}}) {
    SCOPED_TRACE(testing::Message() << change.from << " to " << change.to);
    daily->level = change.to;
    strip.Init(daily, change.from);
    game.Run(0.1f);
    EXPECT_EQ(TierInWindow(strip), TierLogo(change.from == 0 ? change.to : change.from));
    game.Run(3.5f);
    EXPECT_EQ(TierInWindow(strip), TierLogo(change.to));
  }
}

// With the top prizes switched on, the side shows the first prizes of the shown group's tier; the cup ranking
// has none, and with them switched off the rules show instead.
TEST_F(Leagues, TheTopPrizesOfTheTierShowBesideTheTableAndTheRulesWhenTheyAreOff) {
  OpenHome();
  OpenLeague();
  ChallengeRankPrizeBoxUI& box = *menu().PrizeBoxUI;
  ASSERT_TRUE(box.node().ActiveSelf());
  EXPECT_FALSE(menu().Rules->ActiveSelf());
  const auto tier = model::Meta().LeagueConfig.GetLeague(*profile().league.Get("d"));
  ASSERT_TRUE(tier);
  ASSERT_GE(tier->prizes.size(), box.LeagueItems.size());
  for (std::size_t i = 0; i < box.LeagueItems.size(); ++i) {
    const LeaguePrizeItemUI& item = *box.LeagueItems[i];
    EXPECT_TRUE(item.node().ActiveSelf());
    EXPECT_EQ(item.Rank->GetText(), std::to_string(*tier->prizes[i].rank));
    EXPECT_EQ(item.Prizes->Coin->ActiveSelf(), tier->prizes[i].earn.coin > 0);
    if (tier->prizes[i].earn.coin > 0)
      EXPECT_EQ(item.Prizes->CoinText->GetText(), "+" + std::to_string(tier->prizes[i].earn.coin));
  }

  game.Tap("LeagueMenu/Cup");
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the cup rows");
  EXPECT_FALSE(box.node().ActiveSelf());
  EXPECT_FALSE(menu().Rules->ActiveSelf());

  core::LiveOptions::Instance->UIData.topPrizeShow = false;
  game.Tap("LeagueMenu/Daily");
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the daily rows");
  EXPECT_FALSE(box.node().ActiveSelf());
  EXPECT_TRUE(menu().Rules->ActiveSelf());
}

// The line captions name the tier above and below; a level beyond the known tiers names none.
TEST_F(Leagues, TheLineCaptionsNameOnlyKnownTiers) {
  struct Case {
    int level;
    const char* promotion;
    const char* relegation;
  };
  const Case cases[] = {{1, "SilverLeague", nullptr},
                        {2, "GoldLeague", "BronzeLeague"},
                        {3, nullptr, "SilverLeague"},
                        {4, nullptr, nullptr},
                        {0, nullptr, nullptr}};
  OpenHome();
  OpenLeague();
  const auto expect = [](ui::Text& text, const char* tier) {
    if (!tier) {
      EXPECT_EQ(text.GetText(), "before");
      return;
    }
    EXPECT_THAT(text.GetText(),
                testing::HasSubstr(core::Extention::GetLocalizedStringOrText("UiTable", tier)));
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    menu().PromotionCaption->SetText("before");
    menu().RelegationCaption->SetText("before");
    profile().league.Get("d")->level = c.level;
    menu().ChangeTab(0);
    expect(*menu().PromotionCaption, c.promotion);
    expect(*menu().RelegationCaption, c.relegation);
  }
}

// The last-result popup opens only for the last daily and weekly leagues, and an unknown type leaves the
// caller's dim as it was.
TEST_F(Leagues, TheLastLeaguePopupRefusesOtherTypesWithoutTheDim) {
  OpenHome();
  OpenLeague();
  LastLeaguePopupUI& popup = *popups().LastLeaguePopup;
  for (const char* type : {"lt", "ll", "d"}) {
    SCOPED_TRACE(type);
    popup.ShowPopup(type, menu().Dim, core::AnimationMode::ScaleMoveUp);
    game.Run(0.5f);
    EXPECT_FALSE(menu().Dim->ActiveSelf());
    EXPECT_FALSE(popup.node().ActiveSelf());
  }
}

TEST_F(Leagues, ALateAnswerLandsInTheLeagueThatWasAskedFor) {
  OpenHome();
  OpenLeague();
  const model::LeaguePtr daily = profile().league.Get("d");
  const model::LeaguePtr weekly = profile().league.Get("w");
  const int weekly_id = weekly->id;
  // The daily answer is still on its way when the weekly tab is chosen.
  menu().ChangeTab(0);
  menu().ChangeTab(1);
  game.RunUntil([this] { return !menu().Loading->ActiveSelf() && game.backend().Requests().size() > 0; },
                "both answers");
  game.Run(1);
  EXPECT_EQ(menu().League, weekly);
  EXPECT_EQ(weekly->id, weekly_id);
  EXPECT_EQ(weekly->type, "w");
  EXPECT_EQ(daily->type, "d");
}

// After a match the menu opens on the merged data: the badge of the rank change, the points counting up from
// the old ones, and the offer that is due once the ranks have been animated.
TEST_F(Leagues, AReportedMatchOpensTheTableWithItsRankChangeAndThenTheOffer) {
  struct Case {
    int from, to, before, after;
    std::string promotion, relegation;
    bool ends_at_once;
  };
  const Case cases[] = {
      {9, 4, 100, 230, "+5", "", false},
      {3, 5, 240, 240, "", "-2", true},
      {4, 4, 220, 220, "", "", true},
  };
  OpenHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + c.to);
    menus().PlayCounter = core::LiveOptions::Instance->UIData.offerAutoShow;
    menus().AutoShowOffer = false;
    const std::size_t asked = game.backend().Requests().size();
    ReportMatch(c.from, c.to, c.before, c.after);
    ASSERT_TRUE(menu().node().ActiveSelf());
    EXPECT_EQ(game.backend().Requests().size(), asked);
    LeagueMemberUI* row = UserRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Member.rank, c.to);
    EXPECT_EQ(row->Promotion->ActiveSelf(), !c.promotion.empty());
    EXPECT_EQ(row->Relegation->ActiveSelf(), !c.relegation.empty());
    if (!c.promotion.empty())
      EXPECT_EQ(row->Promotion->GetInChildren<ui::Text>()->GetText(), engine::LeftToRight(c.promotion));
    if (!c.relegation.empty())
      EXPECT_EQ(row->Relegation->GetInChildren<ui::Text>()->GetText(), engine::LeftToRight(c.relegation));
    EXPECT_EQ(menus().AutoShowOffer, c.ends_at_once);
    // The count starts from the points before the match.
    game.Run(0.1f);
    const int counted = std::stoi(row->Score->GetText());
    EXPECT_GE(counted, c.before);
    if (c.after > c.before) EXPECT_LT(counted, c.before + (c.after - c.before) / 2);
    game.Run(3);
    EXPECT_EQ(row->Score->GetText(), std::to_string(c.after));
    EXPECT_TRUE(menus().AutoShowOffer);
    // An unchanged rank shows the user's row, then slides back to the top.
    if (c.from == c.to) EXPECT_NEAR(menu().MembersScroll->Offset(), 0, 0.5f);
    menu().Close();
  }
}

// The pinned row and the spacer follow the scrolling: shown while the user's own row is out of view below.
TEST_F(Leagues, ThePinnedRowFollowsTheScrolling) {
  OpenHome();
  ReportMatch(kGroup, kGroup, 40, 40);
  ui::ScrollView& list = *menu().MembersScroll;
  // The list shows the user's row at the bottom, then slides back to the top.
  game.Run(0.1f);
  EXPECT_FALSE(menu().UserMember->node().ActiveSelf());
  game.Run(2);
  ASSERT_NEAR(list.Offset(), 0, 0.5f);
  EXPECT_TRUE(menu().UserMember->node().ActiveSelf());
  EXPECT_TRUE(menu().EmptyMember->ActiveSelf());
  // The spacer has lengthened the list at its foot, not pushed its first row past its top.
  EXPECT_LE(ShownRows().front()->node().CanvasBounds().max.y, list.node().CanvasBounds().max.y + 0.5f);
  EXPECT_EQ(menu().UserMember->Member.user, profile().id);
  // It is drawn at full strength, as the rows above it are.
  const auto tint_of = [](const LeagueMemberUI& row) {
    ui::Painter painter{.list = nullptr, .pixels_per_unit = 1, .clip = {}};
    row.Button->Get<ui::Button>()->Prepare(painter);
    return painter.tint;
  };
  EXPECT_EQ(tint_of(*menu().UserMember), tint_of(*ShownRows().front()));

  list.SetOffset(list.Range());
  game.Run(0.5f);
  EXPECT_FALSE(menu().UserMember->node().ActiveSelf());
  EXPECT_FALSE(menu().EmptyMember->ActiveSelf());
  list.SetOffset(0);
  game.Run(0.5f);
  EXPECT_TRUE(menu().UserMember->node().ActiveSelf());
}

struct LeaguesOnEachShape : Leagues, testing::WithParamInterface<int> {
  LeaguesOnEachShape() : Leagues(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// At every rank, with the list back at its top, the user's row can be seen: at least half of it in the list,
// or else pinned at the list's foot. The list runs down to the foot of its well, or to the pinned row's top.
TEST_P(LeaguesOnEachShape, TheUsersRowIsInTheListOrPinnedAtEveryRank) {
  OpenHome();
  for (int rank = 1; rank <= kGroup; ++rank) {
    SCOPED_TRACE(rank);
    ReportMatch(rank, rank, 40, 40);
    game.Run(2.5f);
    ASSERT_NEAR(menu().MembersScroll->Offset(), 0, 0.5f);
    const engine::Bounds well = menu().MembersScroll->node().Parent()->CanvasBounds();
    const engine::Bounds view = menu().MembersScroll->node().CanvasBounds();
    ASSERT_NE(UserRow(), nullptr);
    const engine::Bounds row = UserRow()->node().CanvasBounds();
    const engine::Bounds pinned = menu().UserMember->node().CanvasBounds();
    const bool shown = menu().UserMember->node().ActiveSelf();
    // No row lies half under the pinned row: the list's window ends above it.
    if (shown) {
      EXPECT_GE(view.min.y, pinned.max.y - 0.5f);
    } else {
      EXPECT_LE(view.min.y - well.min.y, theme::kSmallGap + 0.5f);
    }
    EXPECT_EQ(menu().EmptyMember->ActiveSelf(), shown);
    // What of the row the list shows above the pinned row, or above its foot.
    const float floor = shown ? pinned.max.y : view.min.y;
    const float seen = std::clamp(row.max.y, floor, view.max.y) - std::clamp(row.min.y, floor, view.max.y);
    if (shown) {
      EXPECT_LT(seen, row.Size().y);
      EXPECT_GE(pinned.min.y, well.min.y);
    } else {
      EXPECT_GE(seen, row.Size().y / 2);
    }
    menu().Close();
  }
}

// The pinned copy stands for the user's row as soon as the row's middle sinks below the copy's middle: also
// where it lies between the copy's middle and its foot, on which the copy is anchored.
TEST_P(LeaguesOnEachShape, TheRowIsPinnedOnceItsMiddleSinksBelowThePinnedCopysMiddle) {
  OpenHome();
  int checked = 0;
  for (int rank = 1; rank <= kGroup && checked < 2; ++rank) {
    SCOPED_TRACE(rank);
    ReportMatch(rank, rank, 40, 40);
    game.Run(2.5f);
    ui::ScrollView& list = *menu().MembersScroll;
    ASSERT_NE(UserRow(), nullptr);
    const engine::Bounds pinned = menu().UserMember->node().CanvasBounds();
    const float row_middle = UserRow()->node().CanvasBounds().Center().y;
    // A quarter of the copy's height above its foot; the list moves up as its offset grows.
    const float wanted = pinned.min.y + pinned.Size().y / 4;
    if (!menu().UserMember->node().ActiveSelf() || row_middle >= wanted ||
        list.Offset() + wanted - row_middle > list.Range()) {
      menu().Close();
      continue;
    }
    list.SetOffset(list.Offset() + wanted - row_middle);
    game.Step();
    const float now = UserRow()->node().CanvasBounds().Center().y;
    ASSERT_GT(now, pinned.min.y);
    ASSERT_LT(now, pinned.Center().y);
    EXPECT_TRUE(menu().UserMember->node().ActiveSelf());
    ++checked;
    menu().Close();
  }
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LeaguesOnEachShape, testing::Values(1280, 1600),
                         [](const testing::TestParamInfo<int>& shape) {
                           return std::to_string(shape.param);
                         });

TEST_F(Leagues, TheOfferIsNotShownWhenTheTableIsClosedBeforeItsRanksAreAnimated) {
  OpenHome();
  menus().PlayCounter = core::LiveOptions::Instance->UIData.offerAutoShow;
  menus().AutoShowOffer = false;
  ReportMatch(9, 4, 100, 230);
  menu().Close();
  game.Run(3);
  EXPECT_FALSE(menus().AutoShowOffer);
}

// The user's row starts at its old place with the rows it passed one place back, and all reach their new
// places together; the list then lays itself out as before.
TEST_F(Leagues, TheUsersRowMovesFromItsOldRankToItsNewOne) {
  struct Case {
    int from, to, before, after;
    std::vector<int> start, end;
  };
  const Case cases[] = {
      {9, 4, 100, 230, {1, 2, 3, 5, 6, 7, 8, 9, 0, 10, 11, 12}, {1, 2, 3, 0, 5, 6, 7, 8, 9, 10, 11, 12}},
      {3, 5, 240, 240, {1, 2, 0, 3, 4, 6, 7, 8, 9, 10, 11, 12}, {1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11, 12}},
  };
  OpenHome();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + c.to);
    ReportMatch(c.from, c.to, c.before, c.after);
    EXPECT_EQ(RanksOnScreen(), c.start);
    // Before and after the move the rows stand in the rows' places of the list, none in a line's.
    const auto row_places = [this] {
      std::vector<float> places;
      for (LeagueMemberUI* shown : ShownRows()) places.push_back(shown->node().LocalPosition().y);
      std::sort(places.begin(), places.end());
      return places;
    };
    const std::vector<float> before = row_places();
    game.Run(0.9f);
    EXPECT_EQ(RanksOnScreen(), c.start);
    game.Run(0.7f);
    EXPECT_EQ(RanksOnScreen(), c.end);
    const std::vector<float> after = row_places();
    ASSERT_EQ(before.size(), after.size());
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_NEAR(before[i], after[i], 0.5f) << "row place " << i;
    LeagueMemberUI* row = UserRow();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->node().SiblingIndex(), c.to - 1);
    // Every row stands where the list's own layout puts it.
    std::vector<float> places;
    for (LeagueMemberUI* shown : ShownRows()) places.push_back(shown->node().LocalPosition().y);
    ui::Rebuild(*menu().Members);
    for (std::size_t i = 0; i < places.size(); ++i)
      EXPECT_NEAR(ShownRows()[i]->node().LocalPosition().y, places[i], 0.5f);
    menu().Close();
  }
}

// Once a season is over, the last-result button shows the finished group in the menu itself, and the season
// popup's button lists it in the last-league popup; a tap on the tier strip opens the tiers' overview.
TEST_F(Leagues, TheFinishedSeasonIsShownInTheMenuAndTheLastLeaguePopup) {
  const model::LeaguePtr last = FinishedSeason();
  ASSERT_TRUE(last);

  OpenLeague();
  // The finished group as a popup over the menu, under the menu's own dim.
  game.Tap("LeagueMenu/LastLeague");
  game.Await("LastLeaguePopupUI");
  EXPECT_EQ(popups().LastLeaguePopup->League, last);
  EXPECT_TRUE(menu().Dim->ActiveSelf());
  game.Tap("LastLeaguePopupUI/Close");
  game.AwaitGone("LastLeaguePopupUI");
  EXPECT_FALSE(menu().Dim->ActiveSelf());

  game.Tap("LeagueMenu/LastResult");
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the last rows");
  EXPECT_EQ(menu().League, last);
  EXPECT_FALSE(menu().TimerHolder->ActiveSelf());
  EXPECT_EQ(ShownRows().size(), last->memberCollection.size());

  game.Tap("LeagueMenu/Daily");
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the daily rows");
  game.Tap("LeagueMenu/LeagueInfoUI/LeagueLevel");
  game.Await("LeagueInfoPopupUI");
  EXPECT_TRUE(popups().LeagueInfoPopup->Overview->ActiveSelf());
  popups().LeagueInfoPopup->Close();
  menu().Close();

  popups().LeaguePopup->ShowPopup(0, {}, core::AnimationMode::ScaleMoveUp, true, 0);
  game.Tap("LeaguePopupUI/LastResult");
  game.Await("LastLeaguePopupUI");
  LastLeaguePopupUI& popup = *popups().LastLeaguePopup;
  game.RunUntil([&popup] { return !popup.Loading->ActiveSelf(); }, "the last league's rows");
  EXPECT_EQ(popup.League, last);
  // Over the season popup it covers that popup whole, ribbon and buttons: nothing of the one behind peeks
  // out.
  game.Run(0.5f);
  const engine::Bounds over = popup.node().CanvasBounds();
  for (const char* part : {"LeaguePopupUI", "LeaguePopupUI/Ok", "LeaguePopupUI/LastResult"}) {
    const engine::Bounds under = game.Find(part)->CanvasBounds();
    EXPECT_TRUE(over.Contains(under.min) && over.Contains(under.max)) << part;
  }
  int listed = 0;
  for (int i = 0; i < popup.Members->ChildCount(); ++i)
    listed += popup.Members->Child(i).Get<LeagueMemberUI>() && popup.Members->Child(i).ActiveSelf() ? 1 : 0;
  EXPECT_EQ(listed, static_cast<int>(last->memberCollection.size()));
  EXPECT_TRUE(popup.LeagueInfo->LeagueLevel->ActiveSelf());
  EXPECT_FALSE(popup.LeagueInfo->Time->ActiveSelf());
  // The finished group's own tier, the one the user was promoted from.
  ASSERT_EQ(last->level, 1);
  EXPECT_EQ(TierInWindow(*popup.LeagueInfo), "BronzeLeagueLogo");
}

// The last league pins only a rank beyond its listed members, so it opens on the user's row far down the
// list.
TEST_F(Leagues, TheLastLeagueOpensOnTheUsersRowFarDownTheList) {
  const model::LeaguePtr last = FinishedSeason();
  ASSERT_TRUE(last);
  const auto tier = model::Meta().LeagueConfig.GetLeague(*last);
  ASSERT_TRUE(tier);
  const int size = tier->capacity;
  ASSERT_GE(size, 16);
  const int rank = size - 3;
  model::LeagueResponse group = Group(rank, 40, size);
  group.type = "ld";
  last->Reset(group);
  last->type = "ld";

  LastLeaguePopupUI& popup = *popups().LastLeaguePopup;
  popup.ShowPopup("ld", nullptr, core::AnimationMode::Simple);
  game.Await("LastLeaguePopupUI");
  game.RunUntil([&popup] { return !popup.Loading->ActiveSelf(); }, "the last league's rows");
  game.Run(0.5f);
  std::vector<const LeagueMemberUI*> rows;
  for (int i = 0; i < popup.Members->ChildCount(); ++i) {
    const auto* row = popup.Members->Child(i).Get<LeagueMemberUI>();
    if (row && row->node().ActiveSelf()) rows.push_back(row);
  }
  ASSERT_EQ(static_cast<int>(rows.size()), size);
  const std::string me = profile().id;
  const auto own = std::ranges::find_if(rows, [&me](const auto* row) { return row->Member.user == me; });
  ASSERT_NE(own, rows.end());
  EXPECT_EQ((*own)->Member.rank, rank);
  EXPECT_FALSE(popup.UserMember->node().ActiveSelf()) << "a listed rank is not pinned";
  const engine::Bounds window = popup.Members->Parent()->CanvasBounds();
  const engine::Bounds mine = (*own)->node().CanvasBounds();
  EXPECT_GE(mine.min.y, window.min.y) << "the user's row is cut at the window's foot or below it";
  EXPECT_LE(mine.max.y, window.max.y) << "the user's row is cut at the window's top or above it";
  EXPECT_FALSE(window.Contains(rows.front()->node().CanvasBounds().Center())) << "the list opened at its top";
  // It rests on a whole row: the highest one in sight is not cut by the window's top.
  const auto seen = std::ranges::find_if(
      rows, [&window](const auto* row) { return row->node().CanvasBounds().min.y < window.max.y; });
  ASSERT_NE(seen, rows.end());
  EXPECT_LE((*seen)->node().CanvasBounds().max.y, window.max.y + 0.5f) << "rank " << (*seen)->Member.rank;
}

// The weekly tab offers its own mission ladder beside the daily one that the menu shows at first.
TEST_F(Leagues, TheWeeklyMissionLadderOpensFromItsButton) {
  OpenHome();
  OpenLeague();
  LeagueMissionPopupUI& ladder = *menu().Mission;
  EXPECT_EQ(ladder.League, profile().league.Get("d"));
  EXPECT_FALSE(game.Shows("LeagueMenu/Missions"));
  game.Tap("LeagueMenu/Weekly");
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the weekly rows");
  game.Tap("LeagueMenu/Missions");
  EXPECT_EQ(ladder.League, profile().league.Get("w"));
  EXPECT_TRUE(ladder.node().ActiveSelf());
  const auto points = [](const std::vector<model::MissionDataResponse>& steps) {
    std::vector<int> all;
    for (const auto& step : steps) all.push_back(step.point);
    return all;
  };
  const auto tier = model::Meta().LeagueConfig.GetLeague(*profile().league.Get("w"));
  ASSERT_TRUE(tier);
  ASSERT_FALSE(tier->mission.empty());
  EXPECT_EQ(points(ladder.MissionData), points(tier->mission));
  EXPECT_FALSE(game.Shows("LeagueMenu/Missions"));
  game.Tap("LeagueMenu/Daily");
  game.RunUntil([this] { return !menu().Loading->ActiveSelf(); }, "the daily rows");
  EXPECT_EQ(ladder.League, profile().league.Get("d"));
}

// A full ball basket is announced on the league menu with the gift badge.
TEST_F(Leagues, AFullBasketPutsTheGiftBadgeOnThePlayButton) {
  game.PatchConfig("ballBasket", R"({"capacity": 10, "dayLimit": 3, "firstDayLimit": 3})");
  OpenHome({.balls = 10, .baskets_opened = 3});
  OpenLeague();
  ASSERT_TRUE(game.Shows("LeagueMenu/PlayHolder/Alarm"));
  EXPECT_EQ(menu().Alarm->Image->Sprite(), game.world().assets().Sprite("menu/Gift"));
  menu().Close();

  OpenHome({.balls = 2, .baskets_opened = 3});
  OpenLeague();
  EXPECT_FALSE(game.Shows("LeagueMenu/PlayHolder/Alarm"));
}

// Another tab's league is drawn without the information or last-league popup of the one before.
TEST_F(Leagues, ChangingTheTabPutsAwayTheLastLeaguesPopups) {
  OpenHome();
  OpenLeague();
  menu().ShowLeagueInfoPopup(0);
  game.Await("LeagueInfoPopupUI");
  menu().ChangeTab(1);
  game.Run(0.2f);
  EXPECT_FALSE(game.Shows("LeagueInfoPopupUI"));
  EXPECT_FALSE(menu().Dim->ActiveSelf());

  menu().ShowLastLeaguePopup();
  game.Run(0.5f);
  menu().ChangeTab(0);
  game.Run(0.2f);
  EXPECT_FALSE(game.Shows("LastLeaguePopupUI"));
}

// The rules give the numbers of the user's own tier, the ones its table draws its lines by.
TEST_F(Leagues, TheRulesTellWhatTheUsersOwnTierDoes) {
  OpenHome();
  OpenLeague();
  const model::LeaguePtr daily = profile().league.Get("d");
  ASSERT_TRUE(daily);
  const auto& tiers = model::Meta().LeagueConfig.daily;
  const auto own = std::ranges::find(tiers, daily->level, &model::LeagueDataResponse::level);
  ASSERT_NE(own, tiers.end());
  ASSERT_NE(own - tiers.begin(), 1) << "the fixture's group must not be in the tier the rules used to read";
  ASSERT_GT(own->promotion, 0);
  const auto prizes =
      engine::json::Value::TryParse(model::Backend().RemoteConfig.GetKeyAsync("victoryPrize"));
  ASSERT_TRUE(prizes);
  const auto first = [&prizes](const char* key) {
    return std::to_string((*prizes)[key].Items().front().AsInteger());
  };
  menu().ShowLeagueInfoPopup(2);
  game.Await("LeagueInfoPopupUI");
  const std::string text = popups().LeagueInfoPopup->RulesText->GetText();
  EXPECT_THAT(text, testing::HasSubstr(std::to_string(own->capacity) + " تیم دارد"));
  EXPECT_THAT(text, testing::HasSubstr("هر برد " + first("winPoint") + " امتیاز"));
  EXPECT_THAT(text, testing::HasSubstr("هر باخت " + first("lossPoint") + " امتیاز"));
  EXPECT_THAT(text, testing::HasSubstr(std::to_string(own->promotion) + " تیم اول"));
}

// A tier that sends no team up, or none down, says so in words; the rules never count "0 teams".
TEST_F(Leagues, TheRulesSayInWordsWhenATierSendsNoTeamUpOrDown) {
  OpenHome();
  OpenLeague();
  const model::LeaguePtr daily = profile().league.Get("d");
  const model::LeaguePtr weekly = profile().league.Get("w");
  ASSERT_TRUE(daily && weekly);
  struct Case {
    int promotion, relegation;
    const char* up;
    const char* down;
  };
  for (const Case c :
       {Case{3, 4, "3 تیم اول", "4 تیم آخر"}, Case{5, 0, "5 تیم اول", "تیمی سقوط نمی‌کند"},
        Case{0, 5, "تیمی صعود نمی‌کند", "5 تیم آخر"},
        Case{0, 0, "تیمی صعود نمی‌کند", "تیمی سقوط نمی‌کند"}}) {
    for (const auto& [tab, league] : {std::pair{0, daily}, std::pair{1, weekly}}) {
      SCOPED_TRACE(testing::Message()
                   << "tab " << tab << ", " << c.promotion << " up, " << c.relegation << " down");
      auto& tiers = tab == 0 ? model::Meta().LeagueConfig.daily : model::Meta().LeagueConfig.stars;
      const auto own = std::ranges::find(tiers, league->level, &model::LeagueDataResponse::level);
      ASSERT_NE(own, tiers.end());
      own->promotion = c.promotion;
      own->relegation = c.relegation;
      popups().LeagueInfoPopup->ShowPopup(tab, nullptr, 2);
      game.Await("LeagueInfoPopupUI");
      const std::string text = popups().LeagueInfoPopup->RulesText->GetText();
      EXPECT_THAT(text, testing::HasSubstr(c.up));
      EXPECT_THAT(text, testing::HasSubstr(c.down));
      EXPECT_THAT(text, testing::Not(testing::HasSubstr(" 0 تیم")));
      // Each line stands in a row of its own, the ones about going up and down beside their arrows.
      const LeagueInfoPopupUI& info = *popups().LeagueInfoPopup;
      std::string shown;
      for (std::size_t i = 0; i < info.RuleRows.size(); ++i) {
        if (!info.RuleRows[i]->ActiveSelf()) continue;
        const std::string& line = info.RuleTexts[i]->GetText();
        shown += (shown.empty() ? "" : "\n") + line;
        for (const auto& [words, arrow] :
             {std::pair{c.up, "icon/arrow-fat-up-fill"}, std::pair{c.down, "icon/arrow-fat-down-fill"}})
          if (line.find(words) != std::string::npos)
            EXPECT_EQ(info.RuleIcons[i]->Sprite(), game.world().assets().Sprite(arrow)) << line;
      }
      EXPECT_EQ(shown, text);
      popups().LeagueInfoPopup->Close();
      game.Run(0.5f);
    }
  }
}

TEST_F(Leagues, AMissionStepIsClaimedOnceItsPointsAreReached) {
  OpenHome();
  OpenLeague();
  LeagueMissionPopupUI& ladder = *menu().Mission;
  ASSERT_GE(ladder.MissionPrizeCollection.size(), 3u);
  MissionPrizeUI& first = *ladder.MissionPrizeCollection[1];
  ASSERT_TRUE(first.Lock->ActiveSelf());
  EXPECT_FALSE(ladder.MissionPrizeCollection[2]->Lock->ActiveSelf());
  const int coins = profile().coin;
  game.Tap(*first.Prize);
  game.RunUntil([&] { return !first.Prize->ActiveSelf(); }, "the first step taken");
  EXPECT_TRUE(ladder.MissionPrizeCollection[2]->Lock->ActiveSelf());
  game.Run(2);
  EXPECT_GT(profile().coin, coins);
}

// Every step reached and not taken is framed, though only the next one can be claimed; a taken step
// leaves a tick in its place.
TEST_F(Leagues, TheLadderMarksEveryReachedStepAndTheTakenOnes) {
  OpenHome();
  OpenLeague();
  LeagueMissionPopupUI& ladder = *menu().Mission;
  const std::vector<model::MissionDataResponse> steps = ladder.MissionData;
  ASSERT_GE(steps.size(), 4u);
  struct Case {
    int taken, highest;
  };
  for (const Case c : {Case{0, 0}, Case{0, steps[2].point}, Case{1, steps[2].point}, Case{2, steps[1].point},
                       Case{0, steps[0].point - 1}}) {
    SCOPED_TRACE(testing::Message() << c.taken << " taken, highest " << c.highest);
    ladder.League->mission = std::make_shared<model::LeagueMissionClass>();
    ladder.League->mission->step = c.taken;
    ladder.League->mission->highestPoint = c.highest;
    ladder.Init();
    for (std::size_t k = 1; k <= steps.size(); ++k) {
      SCOPED_TRACE(k);
      const MissionPrizeUI& view = *ladder.MissionPrizeCollection[k];
      const int number = steps[k - 1].step;
      const bool taken = number <= c.taken;
      const bool reached = c.highest >= steps[k - 1].point;
      EXPECT_EQ(view.Taken->ActiveSelf(), taken);
      EXPECT_EQ(view.Prize->ActiveSelf(), !taken);
      EXPECT_EQ(view.Reached->ActiveSelf(), !taken && reached);
      EXPECT_EQ(view.Lock->ActiveSelf(), number == c.taken + 1 && reached);
    }
  }
}

// The ladder's tiles stand level, and each step's line runs from its points to the next step's, so that the
// segments join the points written under the tiles.
TEST_F(Leagues, TheMissionLadderStandsLevelWithItsLinesBetweenItsPoints) {
  OpenHome();
  OpenLeague();
  const std::vector<MissionPrizeUI*>& steps = menu().Mission->MissionPrizeCollection;
  std::vector<const MissionPrizeUI*> shown;
  for (const MissionPrizeUI* step : steps)
    if (step->node().ActiveSelf()) shown.push_back(step);
  ASSERT_GE(shown.size(), 3u);
  const auto middle = [](const ui::Text* text) { return text->node().CanvasBounds().Center().x; };
  const engine::Bounds inside = menu().Mission->node().CanvasBounds().Grown(-theme::kGap);
  EXPECT_NEAR(menu().Mission->node().Size().x, menu().PrizeBoxUI->node().Size().x, 0.5f)
      << "the ladder is as wide as the panel under it";
  for (std::size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(shown[i]->Prize->Parent()->CanvasBounds().max.y,
                shown.front()->Prize->Parent()->CanvasBounds().max.y, 0.5f);
    const engine::Bounds tile = shown[i]->Prize->CanvasBounds();
    EXPECT_TRUE(inside.Contains(tile.min) && inside.Contains(tile.max)) << "a tile on the ladder's edge";
    EXPECT_NEAR(shown[i]->Point->node().CanvasBounds().Center().y,
                shown.front()->Point->node().CanvasBounds().Center().y, 0.5f);
    if (i + 1 == shown.size()) {
      EXPECT_FALSE(shown[i]->LineHolder->ActiveSelf()) << "the last step has no line";
      continue;
    }
    const engine::Bounds line = shown[i]->LineHolder->CanvasBounds();
    EXPECT_NEAR(line.max.x, middle(shown[i]->Point), 0.5f);
    EXPECT_NEAR(line.min.x, middle(shown[i + 1]->Point), 0.5f);
  }
}

// The popup twin stands whole on the screen: its title's tab keeps clear of the screen's top edge.
// The prizes tab shows every rank of every tier whole, daily and weekly: no row under the window's edge or
// its fade, and the tiers across the panel's width rather than in a strip down its middle.
TEST_F(Leagues, ThePrizesTabShowsEveryRankOfEveryTierWhole) {
  OpenHome();
  OpenLeague();
  menu().ShowLeagueInfoPopup(0);
  game.Await("LeagueInfoPopupUI");
  LeagueInfoPopupUI& popup = *popups().LeagueInfoPopup;
  const auto& view = *popup.Prizes->Get<ui::ScrollView>();
  for (const int tab : {0, 1}) {
    SCOPED_TRACE(tab == 0 ? "daily" : "weekly");
    popup.Init(tab);
    popup.ChangeTab(0);
    game.Run(1);
    const auto& tiers = tab == 0 ? model::Meta().LeagueConfig.daily : model::Meta().LeagueConfig.stars;
    engine::Bounds window = popup.Prizes->CanvasBounds();
    if (view.Range() > 0) window.min.y += view.SoftEdge();
    ASSERT_GE(popup.LeaguePrizeCollection.size(), tiers.size());
    for (std::size_t i = 0; i < tiers.size(); ++i) {
      const LeaguePrizeUI& tier = *popup.LeaguePrizeCollection[i];
      EXPECT_GE(tier.node().CanvasBounds().Size().x, 0.9f * window.Size().x) << tiers[i].name;
      for (std::size_t j = 0; j < tiers[i].prizes.size(); ++j) {
        const engine::Bounds row = tier.LeaguePrizeItemCollection.at(j)->node().CanvasBounds();
        EXPECT_GE(row.min.y, window.min.y - 0.5f) << tiers[i].name << " rank " << j + 1;
        EXPECT_LE(row.max.y, window.max.y + 0.5f) << tiers[i].name << " rank " << j + 1;
        EXPECT_GE(row.min.x, window.min.x - 0.5f) << tiers[i].name << " rank " << j + 1;
        EXPECT_LE(row.max.x, window.max.x + 0.5f) << tiers[i].name << " rank " << j + 1;
      }
    }
  }
}

// The tiers tab stands its three cards level and centred, whichever tier is the user's: that one is marked
// over its card, reached tiers carry a tick and those above a lock.
TEST_F(Leagues, TheTierCardsStandLevelAndMarkTheUsersOwn) {
  OpenHome();
  OpenLeague();
  menu().ShowLeagueInfoPopup(1);
  game.Await("LeagueInfoPopupUI");
  LeagueInfoPopupUI& popup = *popups().LeagueInfoPopup;
  const model::LeaguePtr daily = profile().league.Get("d");
  for (const int level : {1, 2, 3}) {
    SCOPED_TRACE(testing::Message() << "the user in tier " << level);
    daily->level = level;
    popup.Init(0);
    game.Step();
    const engine::Bounds row = popup.Overview->CanvasBounds();
    const engine::Bounds room = popup.Overview->Parent()->CanvasBounds();
    EXPECT_NEAR(row.min.x - room.min.x, room.max.x - row.max.x, 1) << "the row is off centre";
    const auto& tiers = model::Meta().LeagueConfig.daily;
    ASSERT_EQ(popup.LeagueLevelCollection.size(), tiers.size());
    const engine::Bounds first = popup.LeagueLevelCollection.front()->Background->CanvasBounds();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
      const LeagueLevelUI& tier = *popup.LeagueLevelCollection[i];
      const engine::Bounds card = tier.Background->CanvasBounds();
      EXPECT_NEAR(card.min.y, first.min.y, 0.5f) << tiers[i].name;
      EXPECT_NEAR(card.max.y, first.max.y, 0.5f) << tiers[i].name;
      EXPECT_GE(card.min.x, room.min.x) << tiers[i].name;
      EXPECT_LE(card.max.x, room.max.x) << tiers[i].name;
      EXPECT_EQ(tier.UserMark->ActiveSelf(), tiers[i].level == level) << tiers[i].name;
      EXPECT_EQ(tier.CircleReached->ActiveSelf(), tiers[i].level <= level) << tiers[i].name;
      EXPECT_NE(tier.Circle->ActiveSelf(), tier.CircleReached->ActiveSelf()) << tiers[i].name;
    }
  }
}

TEST_F(Leagues, ThePopupTableKeepsItsTitleClearOfTheScreensTop) {
  OpenHome();
  LeaguePopupUI& popup = *popups().LeaguePopup;
  popup.ShowPopup(1, {}, core::AnimationMode::Simple, true, 0);
  game.Await("LeaguePopupUI");
  game.RunUntil([&popup] { return !popup.Loading->ActiveSelf(); }, "the weekly rows");
  game.Run(1);
  // The screen: the outermost frame round the popup.
  const engine::Node* screen = &popup.node();
  while (screen->Parent() && !screen->Parent()->CanvasBounds().Empty()) screen = screen->Parent();
  EXPECT_LE(popup.Title->node().Parent()->CanvasBounds().max.y,
            screen->CanvasBounds().max.y - theme::kSmallGap);
  popup.Close();
}

}  // namespace
}  // namespace screens
