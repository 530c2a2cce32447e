/*
 * Checks the quest views from the single row up to the whole carnival menu: rows, days, the box of
 * days, and the notices at the end of a match. The tests build QuestCollections with times
 * relative to the clock, write the user's counters into the profile, call Init or ShowPopup and
 * let the game run before they read texts, active nodes and bounds. Profile, clock and handler are
 * shared state that the views read, so they must be set before Init. In the layout checks y grows
 * upwards: max.y is a top edge and min.y a bottom edge.
 */
#include "events/quests/quest_ui.h"

#include "events/liveops/challenge_menu.h"

#include <algorithm>
#include <functional>

#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/elements.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "events/quests/quest_handler.h"
#include "events/quests/quest_popup_ui.h"
#include "match_view/match_end/challenges_popups_ui.h"
#include "shell/theme/theme.h"
#include "shell/widgets/progress_bar_ui.h"
#include "tests/shell/home/home_fixture.h"

namespace screens {
namespace {

using model::QuestType;

/// A quest whose steps, named after the condition, have these targets.
QuestClass Ladder(QuestType condition, const std::vector<int>& targets, std::optional<int> minValue = {}) {
  QuestClass quest{.title = "", .condition = condition, .minValue = minValue, .steps = {}};
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Ids count from 1: Ladder(Win, {3, 8}) gives Win-1 with target 3 and Win-2 with target 8.
    // Give the targets in rising order, since a row counts each step from the target before it.
    QuestStep step{.id = engine::EnumName(condition) + "-" + std::to_string(i + 1), .target = targets[i]};
    step.earn.coin = 40;
    quest.steps.push_back(step);
  }
  return quest;
}

struct QuestViews : test::HomeJourney {
  using HomeJourney::HomeJourney;

  void SetUp() override {
    OpenHome();
    now = core::UnixTimeCtrl::ins->Now_unix;
  }

  // The times are seconds from now, so a negative one lies in the past: from -100 to 1000 is a day
  // that is running.
  QuestCollection Day(const std::string& id, int from, int to, std::vector<QuestClass> quests) const {
    return {.id = id, .startUnix = now + from, .endUnix = now + to, .quests = std::move(quests)};
  }
  /// Gives the user this progress in the day, in place of whatever the profile held.
  static model::UserQuestPtr Progress(const std::string& day, std::map<QuestType, int> counters,
                                      std::vector<std::string> taken) {
    // Erased first, so the record starts afresh whatever Update does with one that is already
    // there.
    std::erase_if(profile().quest.QuestCollection, [&](const auto& quest) { return quest->quest_id == day; });
    profile().quest.Update({{.quest_id = day, .progress = std::move(counters), .take = std::move(taken)}});
    return profile().quest.Get(day);
  }
  engine::Node& parent() { return *menus().PopupLayer; }
  static QuestHandler& handler() { return *QuestHandler::instance; }
  static std::string Entry(const std::string& table, const std::string& key,
                           const std::vector<std::string>& arguments = {}) {
    // Expected texts come from the same tables as the shown ones, so the tests hold whatever the
    // wording.
    return core::Extention::GetLocalizedStringWithArguments(table, key, arguments);
  }

  // The clock as it stood at the end of SetUp. It does not move with the game, so a test that runs
  // the game between two days reads it again.
  int now = 0;
};

TEST_F(QuestViews, ARowCountsFromItsStepsStartAndOffersCollectGoOrItsCover) {
  struct Case {
    // Empty stands for a user with no record of the day, so Init gets a null record.
    std::optional<int> progress;
    std::vector<std::string> taken;
    const char* step;
    const char* count;
    bool collect, go, done;
  };
  // A step counts from the target before it and stops at its own. With Win-1 taken, step two runs
  // from 3 to 8, a span of 5: progress 4 gives 1/5, and progress 10 gives 7, held at 5/5. Step
  // three runs from 8 to 15, so 14 gives 6/7. Once all are taken the row stays on the last step,
  // full, and shows neither Collect nor Go.
  const Case cases[] = {
      {std::nullopt, {}, " (1/3)", "0/3", false, true, false},
      {2, {}, " (1/3)", "2/3", false, true, false},
      {3, {}, " (1/3)", "3/3", true, false, false},
      {10, {"Win-1"}, " (2/3)", "5/5", true, false, false},
      {4, {"Win-1"}, " (2/3)", "1/5", false, true, false},
      {14, {"Win-1", "Win-2"}, " (3/3)", "6/7", false, true, false},
      {15, {"Win-1", "Win-2"}, " (3/3)", "7/7", true, false, false},
      {15, {"Win-1", "Win-2", "Win-3"}, " (3/3)", "7/7", false, false, true},
  };
  const QuestClass quest = Ladder(QuestType::Win, {3, 8, 15});
  auto& row = ui::Spawn<QuestConditionUI>(parent());
  for (const Case& c : cases) {
    const model::UserQuestPtr record =
        c.progress ? Progress("Day-1", {{QuestType::Win, *c.progress}}, c.taken) : nullptr;
    row.Init(nullptr, "Day-1", &quest, record);
    game.Run(1);
    // The -1 in a failure message marks the case without a record.
    const std::string what = std::to_string(c.progress.value_or(-1)) + " " + c.step;
    EXPECT_EQ(row.Condition->GetText(), Entry("QuestTable", "Win", {c.step})) << what;
    EXPECT_EQ(row.ProgressBar->AmountText->GetText(), c.count) << what;
    EXPECT_EQ(row.IsPrizeAvailable(), c.collect) << what;
    EXPECT_EQ(row.GoButton->ActiveSelf(), c.go) << what;
    EXPECT_EQ(row.IsComplete(), c.done) << what;
  }
  // Ten of eight with the first step taken: the bar of the second runs over 5 and is full.
  Progress("Day-1", {{QuestType::Win, 10}}, {"Win-1"});
  row.Init(nullptr, "Day-1", &quest, profile().quest.Get("Day-1"));
  game.Run(1);
  EXPECT_FLOAT_EQ(row.ProgressBar->FillAmount->fill, 1);
}

TEST_F(QuestViews, AThresholdIsNamedWithOrWithoutTheStepCountAndAStepLessQuestHasNoRow) {
  auto& row = ui::Spawn<QuestConditionUI>(parent());
  // The quest's minValue, 3, is the first argument of the text and the step count the second.
  const QuestClass two = Ladder(QuestType::PointDiffrence, {1, 2}, 3);
  row.Init(nullptr, "Day-1", &two, nullptr);
  EXPECT_EQ(row.Condition->GetText(), Entry("QuestTable", "PointDiffrence", {"3", " (1/2)"}));
  const QuestClass one = Ladder(QuestType::PointDiffrence, {1}, 3);
  row.Init(nullptr, "Day-1", &one, nullptr);
  EXPECT_EQ(row.Condition->GetText(), Entry("QuestTable", "PointDiffrence", {"3", ""}));
  // With a single step the count is passed as an empty string and not left out, so no placeholder
  // may remain in the text.
  EXPECT_EQ(row.Condition->GetText().find('{'), std::string::npos);

  auto& empty = ui::Spawn<QuestConditionUI>(parent());
  const QuestClass none = Ladder(QuestType::Win, {});
  empty.Init(nullptr, "Day-1", &none, nullptr);
  EXPECT_FALSE(empty.ActiveSelf());
}

TEST_F(QuestViews, ADayPutsWhatCanBeCollectedFirstAndWhatIsDoneLastAndHasNoRowForNoCondition) {
  // Block stands at 2 of 2 and Play at 5 of 1, so both can be collected; Win, at 1 of 3, is under
  // way, and Ace is taken.
  const QuestCollection day =
      Day("Day-1", -100, 1000,
          {Ladder(QuestType::Win, {3, 8}), Ladder(QuestType::Play, {1}), Ladder(QuestType::Ace, {1}),
           Ladder(QuestType::None, {1}), Ladder(QuestType::Block, {2})});
  Progress("Day-1", {{QuestType::Win, 1}, {QuestType::Play, 5}, {QuestType::Ace, 1}, {QuestType::Block, 2}},
           {"Ace-1"});
  auto& view = ui::Spawn<QuestUI>(parent());
  view.Init(nullptr, day);
  // Rows keeps the order of the quests, with a hidden row for the None quest; only the nodes in
  // the view are reordered. That is why Rows[4], Block, can be the first row shown.
  ASSERT_EQ(view.Rows.size(), 5U);
  std::vector<engine::Node*> shown;
  for (engine::Node* child : view.node().Children())
    if (child->ActiveSelf()) shown.push_back(child);
  const std::vector<engine::Node*> expected{view.TimerHolder, &view.Rows[4]->node(), &view.Rows[1]->node(),
                                            &view.Rows[0]->node(), &view.Rows[2]->node()};
  EXPECT_EQ(shown, expected);
  EXPECT_FALSE(view.Rows[3]->ActiveSelf());
  // Moving the rows about must leave Lock as the last child.
  EXPECT_EQ(view.node().Children().back(), view.Lock);
  EXPECT_TRUE(view.IsNotTakenPrizeExist());

  // Block and Play lose their progress, so a second Init on the same view must also take back the
  // answer that a prize is waiting.
  Progress("Day-1", {{QuestType::Win, 1}}, {});
  view.Init(nullptr, day);
  EXPECT_FALSE(view.IsNotTakenPrizeExist());
}

TEST_F(QuestViews, ADayToComeSaysWhenItOpensAndAnEndedOneThatItIsOver) {
  struct Case {
    int from, to;
    bool lock;
    // Empty means that the day is locked but its title is hidden.
    std::optional<std::string> title;
    bool timer;
  };
  // The start decides the title, in days of 86400 seconds rounded up. Ten hours ahead is one day,
  // shown as Tomorow; 30 hours is 1.25 days and gives 2; 431999 seconds is one short of five days
  // and gives 5. One second over five days shows the lock with no title.
  const Case cases[] = {
      {-100, 1000, false, std::nullopt, true},
      {-2000, -1, true, Entry("UiTable", "MissionTimeEnded"), false},
      {10 * 3600, 20 * 3600, true, Entry("UiTable", "Tomorow"), false},
      {30 * 3600, 40 * 3600, true, Entry("UiTable", "DaysLater", {"2"}), false},
      {431999, 500000, true, Entry("UiTable", "DaysLater", {"5"}), false},
      {5 * 86400 + 1, 6 * 86400, true, std::nullopt, false},
  };
  auto& view = ui::Spawn<QuestUI>(parent());
  for (const Case& c : cases) {
    // Read again for each case, because the game runs between them and the limits lie as close as
    // one second.
    now = core::UnixTimeCtrl::ins->Now_unix;
    view.Init(nullptr, Day("Day-1", c.from, c.to, {Ladder(QuestType::Win, {3})}));
    game.Run(0.2f);
    EXPECT_EQ(view.Lock->ActiveSelf(), c.lock) << c.from;
    if (c.lock) {
      EXPECT_EQ(view.LockTitle->ActiveSelf(), c.title.has_value()) << c.from;
      if (c.title) EXPECT_EQ(view.LockTitle->GetText(), *c.title) << c.from;
    }
    EXPECT_EQ(view.Timer->GetText().empty(), !c.timer) << c.from;
    EXPECT_EQ(view.Timer->node().ActiveInHierarchy(), c.timer) << c.from << ": an empty pill";
  }
}

TEST_F(QuestViews, GoLeadsALevelUpQuestToTheLineupAndABasketQuestHome) {
  auto& row = ui::Spawn<QuestConditionUI>(parent());
  for (const auto& [condition, menu] :
       {std::pair{QuestType::LevelUp, MenuNameEnum::Lineup}, {QuestType::BallBasket, MenuNameEnum::Home}}) {
    // Starts from a third menu, so that ending at Home shows that Go went there and did not merely
    // stay.
    menus().ChangeMenu(MenuNameEnum::Club);
    const QuestClass quest = Ladder(condition, {1});
    row.Init(nullptr, "Day-1", &quest, nullptr);
    row.Go();
    EXPECT_EQ(menus().CurrentMenu, menu) << engine::EnumName(condition);
  }
}

TEST_F(QuestViews, TheBoxSkipsUnknownDaysAndScrollsTheRunningOneToTheTop) {
  handler().QuestCollections = {
      Day("Day-1", -90000, -10, {Ladder(QuestType::Win, {3}), Ladder(QuestType::Play, {1})}),
      Day("Day-2", -10, 86000, {Ladder(QuestType::Win, {3}), Ladder(QuestType::Play, {1})}),
      Day("Day-3", 86000, 172000, {Ladder(QuestType::Win, {3}), Ladder(QuestType::Play, {1})})};
  auto event = std::make_shared<ChallengeResponse>();
  event->type = ChallengeType::Carnival;
  // The unknown id stands between two known ones, to show that it leaves no gap: Day-2 becomes
  // entry 1, not 2.
  event->quest = {"Day-1", "Missing", "Day-2", "Day-3"};
  event->endUnix = now + 172000;
  // The frame is too low for three days, so the list has something to scroll.
  engine::Node& frame = ui::Column(0).Named("Frame").Size(700, 320).Build(parent());
  auto& box = ui::Spawn<ChallengeQuestBoxUI>(frame);
  box.Init(event);
  ASSERT_EQ(box.LiveOpsQuests.size(), 3U);
  EXPECT_EQ(box.LiveOpsQuests[1].id, "Day-2");
  ASSERT_EQ(box.Days.size(), 3U);
  // ScrollToDay returns a task that does its work only once it is started, and the run that
  // follows gives it time to finish.
  box.StartTask(box.ScrollToDay());
  game.Run(1.5f);
  const auto* view = box.QuestCollection->Parent()->Get<ui::ScrollView>();
  EXPECT_GT(view->Offset(), 0);
  // The running day's top edge must meet the window's top edge, to within one unit.
  EXPECT_NEAR(box.Days[1]->node().CanvasBounds().max.y, view->node().CanvasBounds().max.y, 1);

  EXPECT_FALSE(box.IsNotTakenPrizeExist());
  // Day-3 has yet to start, and its reached target still counts as a prize that waits.
  Progress("Day-3", {{QuestType::Play, 1}}, {});
  box.Init(event);
  EXPECT_TRUE(box.IsNotTakenPrizeExist());
  // A shorter list hides the days left over instead of removing them, so Days[1] can still be
  // read. The prize waiting in Day-3 must no longer count.
  event->quest = {"Day-2"};
  box.Init(event);
  EXPECT_FALSE(box.Days[1]->ActiveSelf());
  EXPECT_FALSE(box.IsNotTakenPrizeExist());
}

// Wherever a finger leaves the carnival's list, or brings a mission on the running day into reach by moving
// it to the middle, the list comes to rest with no row cut by its top edge.
TEST_F(QuestViews, TheCarnivalsListComesToRestOnAWholeRow) {
  std::vector<QuestClass> quests;
  for (QuestType type : {QuestType::Win, QuestType::Play, QuestType::BallBasket, QuestType::Win})
    quests.push_back(Ladder(type, {1, 2}));
  handler().QuestCollections = {Day("Day-1", -10, 86000, quests), Day("Day-2", 86000, 172000, quests)};
  auto event = std::make_shared<ChallengeResponse>();
  event->type = ChallengeType::Carnival;
  event->quest = {"Day-1", "Day-2"};
  event->startUnix = now - 10;
  event->endUnix = now + 172000;
  ChallengeMenu& menu = *menus().ChallengeMenu;
  menu.ShowPopup(event, nullptr);
  game.Run(2);
  ChallengeQuestBoxUI& box = *menu.ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
  ui::ScrollView& view = *box.QuestCollection->Parent()->Get<ui::ScrollView>();
  // Taken once, as the window stands still while the rows move through it.
  const engine::Bounds window = view.node().CanvasBounds();
  // A row is cut when its top lies above the window's top edge and its bottom below it, each by
  // more than half a unit. A row wholly above the edge has been scrolled past and is fine.
  const auto expect_whole_top = [&] {
    for (const QuestUI* day : box.Days) {
      for (const engine::Node* row : day->node().Children()) {
        // Hidden children, and those whose frame floats, are left out of the check.
        if (!row->ActiveInHierarchy() || row->frame().floating) continue;
        const engine::Bounds bounds = row->CanvasBounds();
        EXPECT_FALSE(bounds.max.y > window.max.y + 0.5f && bounds.min.y < window.max.y - 0.5f)
            << row->Path() << " is cut by the top at offset " << view.Offset();
      }
    }
  };
  struct Move {
    const char* what;
    std::function<void()> make;
  };
  const engine::Vec2 middle = window.Center();
  const auto drag = [&](float by) {
    game.PressAt(middle);
    // Moves in six even steps instead of one jump: a drag of 70 goes about 11.7 units at a time.
    // The distance is a float, so dividing by 6 loses nothing.
    for (int step = 1; step <= 6; ++step) game.MoveTo(middle + engine::Vec2(0, by * step / 6));
    game.Release();
  };
  // The moves run in this order on one list, each starting where the last came to rest. A positive
  // distance drags upwards and takes the list further down; -600 drags it back towards the start.
  const Move moves[] = {
      {"a short drag", [&] { drag(70); }},
      {"a long drag", [&] { drag(260); }},
      {"back to the start", [&] { drag(-600); }},
      {"the day's last row to the middle",
       [&] {
         // Rows need not stand on screen in the order of the vector, so the last row is found by
         // the lowest bottom edge.
         const auto& rows = box.Days[0]->Rows;
         const auto last = std::ranges::min_element(
             rows, {}, [](const QuestConditionUI* row) { return row->node().CanvasBounds().min.y; });
         // Sets the offset directly, with no finger involved, and the list must still settle on a
         // whole row.
         view.SetOffset(view.OffsetOf((*last)->node()));
       }},
  };
  for (const Move& move : moves) {
    SCOPED_TRACE(move.what);
    move.make();
    // Leaves the list time to come to rest, as the rule holds only then and not while it moves.
    game.Run(3);
    expect_whole_top();
    EXPECT_EQ(view.node().Get<ui::Mask>()->soft_edges.top, 0) << "a list at rest keeps a hard top";
  }
  // The third move went back to the start, so this shows that the last one really moved the list.
  // A list that stood still could pass the checks above.
  EXPECT_GT(view.Offset(), 0);
}

// Runs the fixture on a screen of the given width and a fixed height of 720.
struct QuestViewsOnEachShape : QuestViews, testing::WithParamInterface<int> {
  QuestViewsOnEachShape() : QuestViews(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// The running day shows its three missions whole, above the prize track and out of its fading foot.
TEST_P(QuestViewsOnEachShape, TheCarnivalsDaysStayClearOfItsPrizeTrackWhoseTilesStandInsideTheirBox) {
  handler().QuestCollections = {
      Day("Day-1", -10, 86000,
          {Ladder(QuestType::Win, {3}), Ladder(QuestType::Play, {1}), Ladder(QuestType::BallBasket, {1})}),
      Day("Day-2", 86000, 172000, {Ladder(QuestType::Win, {3})})};
  auto event = std::make_shared<ChallengeResponse>();
  event->type = ChallengeType::Carnival;
  event->quest = {"Day-1", "Day-2"};
  event->startUnix = now - 10;
  event->endUnix = now + 172000;
  // Five prizes with rising points fill the track, so the tiles at both of its ends can be checked
  // against its sides.
  for (int point : {60, 120, 180, 240, 300}) {
    model::LeaguePrizeDataResponse prize{.id = std::to_string(point), .point = point};
    prize.earn.coin = point;
    event->prize.push_back(std::make_shared<model::LeaguePrizeDataResponse>(prize));
  }
  ChallengeMenu& menu = *menus().ChallengeMenu;
  menu.ShowPopup(event, nullptr);
  game.Run(2);
  const engine::Bounds track = menu.ChallengePointPrizeBox->node().CanvasBounds();
  const ChallengeQuestBoxUI& box = *menu.ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
  const engine::Bounds window = box.QuestCollection->Parent()->CanvasBounds();
  // No day row lies behind the prize track: the list's window ends above it.
  EXPECT_GE(window.min.y, track.max.y);
  // The list fills its window: the first day's rows reach its foot.
  const engine::Node& day = box.Days.at(0)->node();
  // The day's bottom edge lies at or below the window's, so no empty strip is left under it.
  EXPECT_LE(day.CanvasBounds().min.y, window.min.y);
  // All three of the day's rows are whole in the window, clear of the fade at its foot.
  const float fade = box.QuestCollection->Parent()->Get<ui::Mask>()->soft_edges.bottom;
  // Counts the rows that were checked, so the test cannot pass because the rows are hidden.
  int whole = 0;
  for (const QuestConditionUI* row : box.Days.at(0)->Rows) {
    if (!row->node().ActiveSelf()) continue;
    const engine::Bounds bounds = row->node().CanvasBounds();
    EXPECT_GE(bounds.min.y, window.min.y + fade) << "a row cut or faded at the window's foot";
    EXPECT_LE(bounds.max.y, window.max.y);
    ++whole;
  }
  EXPECT_EQ(whole, 3);
  // Every tile keeps a margin under the track box's top edge and inside its sides.
  for (const CarnivalPrizeItemUI* item : menu.ChallengePointPrizeBox->Items) {
    // Tiles that are not shown have no place to check.
    if (!item->node().ActiveInHierarchy()) continue;
    const engine::Bounds tile = item->node().CanvasBounds();
    // The half unit allows for rounding in the layout.
    EXPECT_LE(tile.max.y, track.max.y - theme::kSmallGap + 0.5f) << item->node().Name();
    EXPECT_GE(tile.min.x, track.min.x + theme::kGap - 0.5f) << item->node().Name();
    EXPECT_LE(tile.max.x, track.max.x - theme::kGap + 0.5f) << item->node().Name();
  }
}

// The same height with two widths, 16:9 and the longer 20:9.
INSTANTIATE_TEST_SUITE_P(Shapes, QuestViewsOnEachShape, testing::Values(1280, 1600));

TEST_F(QuestViews, AMatchEndShowsTheMovedCountersOfRunningDaysWhileNoticesLastAndSlidesThemIn) {
  // The order here is Win, Play, Ace, Point. The notices below do not follow it, as Point comes
  // before Ace there.
  handler().QuestCollections = {Day("Day-1", -100, 1000,
                                    {Ladder(QuestType::Win, {3}), Ladder(QuestType::Play, {1, 4}),
                                     Ladder(QuestType::Ace, {1}), Ladder(QuestType::Point, {10})}),
                                Day("Old", -2000, -1000, {Ladder(QuestType::Win, {3})})};
  // These are the counters before the match. A notice is due where the answer differs from them, a
  // missing counter included.
  Progress("Day-1", {{QuestType::Win, 1}, {QuestType::Play, 1}}, {});
  const auto answer = [](std::vector<model::UserQuestClass> quests) {
    model::EndMatchResponse response;
    response.quests = std::move(quests);
    return response;
  };
  // Reads the notices in order and marks the unused ones, so one comparison covers texts, order
  // and number.
  const auto titles = [](const ChallengesPopupsUI& popups) {
    std::vector<std::string> shown;
    for (const QuestPopupUI* popup : popups.QuestPopups)
      shown.push_back(popup->ActiveSelf() ? popup->Title->GetText() : "hidden");
    return shown;
  };
  const auto title = [](const char* condition) {
    return Entry("QuestTable", std::string(condition) + "Title");
  };

  auto& popups = ui::Spawn<ChallengesPopupsUI>(parent());
  ASSERT_EQ(popups.QuestPopups.size(), 3U);
  const float start = popups.node().LocalPosition().y;
  // The match end stops the game's clock; the notices slide all the same.
  game.world().SetTimeScale(0);
  popups.InitQuests(answer(
      {{.quest_id = "Old", .progress = {{QuestType::Win, 5}}, .take = {}},
       {.quest_id = "Missing", .progress = {{QuestType::Win, 1}}, .take = {}},
       {.quest_id = "Day-1",
        .progress = {{QuestType::Win, 2}, {QuestType::Play, 1}, {QuestType::Point, 4}, {QuestType::Ace, 1}},
        .take = {}}}));
  // Win went from 1 to 2, while Point and Ace had no counter before. Play stayed at 1 and gives no
  // notice, nor do the ended day and the unknown one.
  EXPECT_EQ(titles(popups), (std::vector<std::string>{title("Win"), title("Point"), title("Ace")}));
  game.Run(0.6f);
  game.world().SetTimeScale(1);
  // The slide goes downwards by kSlide and is over within the 0.6 run, although the time scale was
  // 0.
  EXPECT_FLOAT_EQ(popups.node().LocalPosition().y, start - ChallengesPopupsUI::kSlide);
  // The notice counts from the start of the step it counts towards.
  EXPECT_EQ(popups.QuestPopups[1]->ProgressBar->AmountText->GetText(), "4/10");

  auto& more = ui::Spawn<ChallengesPopupsUI>(parent());
  // Four counters have moved but there are three notices, so Ace is left out. Win and Point count
  // as moved once more, which shows that the first InitQuests did not write its answer into the
  // profile.
  more.InitQuests(answer(
      {{.quest_id = "Day-1",
        .progress = {{QuestType::Play, 3}, {QuestType::Win, 2}, {QuestType::Point, 4}, {QuestType::Ace, 1}},
        .take = {"Play-1"}}}));
  EXPECT_EQ(titles(more), (std::vector<std::string>{title("Play"), title("Win"), title("Point")}));
  // The answer itself says that Play-1 is taken, so the notice is already on step two, from 1 to
  // 4: a counter of 3 gives 2/3.
  EXPECT_EQ(more.QuestPopups[0]->ProgressBar->AmountText->GetText(), "2/3");

  auto& one = ui::Spawn<ChallengesPopupsUI>(parent());
  one.InitQuests(answer({{.quest_id = "Day-1", .progress = {{QuestType::Win, 2}}, .take = {}}}));
  EXPECT_EQ(titles(one), (std::vector<std::string>{title("Win"), "hidden", "hidden"}));
}

}  // namespace
}  // namespace screens
