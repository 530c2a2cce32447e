/*
 * Follows live events from their JSON through the calendar to the home buttons, the challenge
 * menu, the end-of-match box and the result popup. The calendar tests call static functions on a
 * bare ModelWorld. The others open the home screen first and work on its shared handler and
 * popups, feeding them either a single parsed event or a whole stored configuration. Time comes
 * from one shared server clock, so event windows are written relative to Now_unix. Tests that
 * measure positions let the layout or some frames run before they read any bounds.
 */
#include <gtest/gtest.h>

#include "core/config/config_class.h"
#include "core/config/live_options.h"
#include "core/http/new_folder.h"
#include "core/services/unix_time_ctrl.h"
#include "core/util/extention.h"
#include "engine/assets/assets.h"
#include "engine/json/value.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "events/career/take_prize_popup_ui.h"
#include "events/leaderboard/leader_board_popup_ui.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "events/prizes/prizes_ui.h"
#include "shell/home/counting.h"
#include "shell/theme/theme.h"
#include "shell/widgets/progress_bar_ui.h"
#include "tests/shell/home/home_fixture.h"
#include "tests/support/model_world.h"

namespace screens {
namespace {

using State = ChallengeUI::ChallengeState;
constexpr int kDay = 86400;

/// Puts the server's clock at `unix` until the next second ticks.
void SetNow(int unix) {
  // The clock's base moves by the difference, so later ticks carry on from the new time. SetUnix
  // then works Now_unix out again, and the last line overrides it if it landed on another second.
  core::UnixTimeCtrl& clock = *core::UnixTimeCtrl::ins;
  clock.TimeData.now_unix += unix - clock.Now_unix;
  clock.SetUnix();
  if (clock.Now_unix != unix) clock.Now_unix = unix;
}

// ReadChallenges accepts only a list, so the object is wrapped in one. Text that yields no record
// gives null.
ChallengePtr Event(const std::string& json) {
  auto events = ReadChallenges("[" + json + "]");
  return events.empty() ? nullptr : events.front();
}

// The id serves as key and title too, so a test can look the event up or read its name by one
// word. `more` goes in just before the closing brace and must therefore begin with its own comma.
// Nothing is escaped, so ids must be plain text.
std::string Once(const std::string& id, int start, int end, int min_level = 0, const std::string& more = "") {
  return R"({"id": ")" + id + R"(", "key": ")" + id + R"(", "title": ")" + id +
         R"(", "repeat": "Once", "minLvl": )" + std::to_string(min_level) +
         ", \"startUnix\": " + std::to_string(start) + ", \"endUnix\": " + std::to_string(end) + more + "}";
}

TEST(LiveOpsCalendar, RepeatsRunFromTheirFirstStartToTheHorizonAndOthersAreDropped) {
  test::ModelWorld world;
  const int now = 1'700'000'000;
  core::UnixTimeCtrl::ins->Now_unix = now;
  // Ten days and half an hour back: the occurrence with k = 10 then starts at now - 1800 and,
  // lasting 3600 seconds, is halfway through.
  const int first = now - 10 * kDay - 1800;
  const auto events = ReadChallenges(
      R"([{"id": "daily", "repeat": "Daily", "duration": 3600, "timeToShow": 0, "startUnix": )" +
      std::to_string(first) + R"(},
          {"id": "off", "repeat": "Daily", "active": false, "duration": 60, "startUnix": 1},
          {"id": "none", "repeat": "None", "duration": 60, "startUnix": 1},
          {"id": "odd", "repeat": "Fortnightly", "duration": 60, "startUnix": 1},
          {"id": "once", "repeat": "Once", "startUnix": 5, "endUnix": 6, "timeToShowUnix": 4}])");
  const auto expanded = LiveOpsHandler::ExpandChallenges(events, 14);
  // With a horizon of 14 days the daily event runs from k = 0 to k = 24, which starts at now + 14
  // days - 1800; k = 25 would fall beyond it. These 25 and the single event make 26. The inactive
  // event, the one with repeat None and the one with an unknown repeat add nothing.
  ASSERT_EQ(expanded.size(), 26U);
  int active = 0;
  for (int k = 0; k < 25; ++k) {
    const ChallengeResponse& day = *expanded[static_cast<std::size_t>(k)];
    EXPECT_EQ(day.id, "daily");
    EXPECT_EQ(day.startUnix, first + k * kDay);
    EXPECT_EQ(day.endUnix, day.startUnix + 3600);
    EXPECT_EQ(day.timeToShowUnix, day.startUnix);
    // The day before ended at now - 84600 and the next begins at now + 84600 with no time to show
    // ahead, so neither neighbour can be active.
    if (day.IsActive()) EXPECT_EQ(day.startUnix, now - 1800) << "only the one that began 30 minutes ago";
    active += day.IsActive() ? 1 : 0;
  }
  EXPECT_EQ(active, 1);
  // 13 days + 84600 seconds is 14 days less the half hour, the last start inside the horizon.
  EXPECT_EQ(expanded[24]->startUnix, now + 13 * kDay + 84600);
  EXPECT_EQ(expanded.back(), events.back()) << "a single event is kept as it is";

  // Monthly: the first keeps its time of day, later ones start at midnight, a missing day gives the 1st.
  core::UnixTimeCtrl::ins->Now_unix = 1'799'107'200;  // 5 January 2027
  const auto monthly = LiveOpsHandler::ExpandChallenges(
      ReadChallenges(R"([{"id": "m", "repeat": "Monthly", "start": 31, "duration": 3600,
                          "startUnix": 1799575200}])"),
      100);
  std::vector<int> starts;
  for (const auto& occurrence : monthly) starts.push_back(occurrence->startUnix);
  // In UTC these are 10 January at 10:00, then midnight on 1 February, 31 March and 1 April.
  // February and April have no 31st and fall back to their 1st. 31 January does not appear,
  // because the first start already stands for that month, and the next one, 31 May, lies past the
  // 100 days from 5 January.
  EXPECT_EQ(starts, (std::vector<int>{1'799'575'200, 1'801'440'000, 1'806'451'200, 1'806'537'600}));
}

TEST(LiveOpsCalendar, DayLabelsCountFromTheDeviceClock) {
  test::ModelWorld world;
  const std::int64_t start = 1'799'928'000;  // Thursday 14 January 2027, noon UTC
  // The expected date comes from the same converter that the app uses, so the test fixes where the
  // date appears and not how it is written.
  const std::string date = core::Extention::ConvertUnixToShamsi(start);
  struct Case {
    std::int64_t before;
    std::string label;
  };
  // A begun day counts as a whole one: 12 hours ahead reads as tomorrow, 30 hours (1.25 days) as 2
  // days and 54 hours (2.25 days) as 3. At 4 days the label turns to the weekday with a smaller
  // date, and at 10 days to the date alone.
  for (const Case& c :
       {Case{12 * 3600, "فردا"}, Case{30 * 3600, "2 روز دیگه"}, Case{54 * 3600, "3 روز دیگه"},
        Case{4 * kDay, "پنج‌شنبه <size=30>" + date + "</size>"}, Case{10 * kDay, date}}) {
    EXPECT_EQ(ChallengeEventUI::DayLabel(start, start - c.before), c.label) << c.before;
  }
  // A duration, unlike the labels, counts full days only: the extra hour does not make a fourth.
  EXPECT_EQ(ChallengeEventUI::DurationDays(start, start + 3 * kDay + 3600), 3);
}

// Opens the home screen before each test, so the handler, the menu and the popup layer behind the
// static accessors exist by the time a test body asks for them.
struct LiveOps : test::HomeJourney {
  void SetUp() override { OpenHome(); }
  static LiveOpsHandler& Calendar() { return *LiveOpsHandler::Instance; }
  static ChallengeMenu& Menu() { return *UiHandler::Instance->ChallengeMenu; }
  // Each button gets a slot of its own in the popup layer, apart from those the calendar manages.
  // The caller receives a plain reference and does not own the button.
  ChallengeUI& NewButton(ChallengeUIForm form) {
    engine::Node& slot = UiHandler::Instance->PopupLayer->AddChild("Slot");
    return ui::Spawn<ChallengeUI>(slot, form);
  }
  /// Builds the calendar anew from these events.
  static void Configure(const std::string& events) {
    // The brackets make a list of no event, of one, or of several joined by commas. The store must
    // come before Init, which builds the buttons from it.
    core::NewFolder::Instance->RemoteConfig.Store("liveOps", engine::json::Value::Parse("[" + events + "]"));
    Calendar().Init();
  }
};

TEST_F(LiveOps, AButtonFollowsTheClockAndKeepsItsLookAtTheExactStartAndEnd) {
  const int start = core::UnixTimeCtrl::ins->Now_unix + 5000;
  ChallengeUI& button = NewButton(ChallengeUIForm::HomeSlot);
  // The event shows 600 seconds ahead of its start, so at 2000 seconds ahead the button is filled
  // while its event is still out of sight.
  SetNow(start - 2000);
  button.Init(Event(Once("c", start, start + 3600, 0, R"(, "type": "Carnival", "timeToShow": 600)")));
  struct Step {
    int at;
    State state;
  };
  // Shown from exactly 600 seconds ahead, the event is still NotStarted at the very second of its
  // start and InProgress from the next one. The second of its end still counts as running; one
  // later the button is NotActive. Timer and clock show only in the two counting states.
  for (const Step& step :
       {Step{-601, State::NotActive}, Step{-600, State::NotStarted}, Step{0, State::NotStarted},
        Step{1, State::InProgress}, Step{3600, State::InProgress}, Step{3601, State::NotActive}}) {
    SetNow(start + step.at);
    button.SetState();
    EXPECT_EQ(button.State, step.state) << step.at;
    const bool counting = step.state == State::InProgress || step.state == State::NotStarted;
    EXPECT_EQ(button.Timer->ActiveSelf(), counting) << step.at;
    EXPECT_EQ(button.Clock->ActiveSelf(), counting) << step.at;
    EXPECT_EQ(button.Info->ActiveSelf(), step.state != State::NotActive) << step.at;
  }
  // Read after the last step: with its event over, the button carries the general title and not
  // the event's own "c".
  EXPECT_EQ(button.Title->GetText(), core::Extention::GetLocalizedStringOrText("UiTable", "Challenge"));
}

TEST_F(LiveOps, ThreeEventsShareTwoSlotsAndALevelLockOpensAfterALevelUp) {
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  Configure(Once("A", now - 100, now + 9000) + "," + Once("B", now - 50, now + 9000) + "," +
            Once("C", now - 10, now + 9000));
  ASSERT_EQ(Calendar().ChallengeUICollection.size(), 3U);
  // The collection holds one entry per event, not per button. With two slots the third event goes
  // back to the first, so entries 0 and 2 are the same button and C, filled last, replaces A on
  // it.
  EXPECT_EQ(Calendar().ChallengeUICollection[0], Calendar().ChallengeUICollection[2]);
  EXPECT_EQ(Calendar().ChallengeUICollection[0]->Challenge->id, "C") << "the first slot shows the third";
  EXPECT_EQ(Calendar().ChallengeUICollection[1]->Challenge->id, "B");

  // Nothing is active but an event for higher levels: the one button shows the lock until the level comes.
  const int level = model::UserProfile().level;
  Configure(Once("High", now - 100, now + 9000, level + 1) + "," +
            Once("Later", now + 50 * kDay, now + 51 * kDay));
  ASSERT_EQ(Calendar().ChallengeUICollection.size(), 1U);
  ChallengeUI& only = *Calendar().ChallengeUICollection.front();
  // The button may still read InProgress right after Init, so the state is checked only once it
  // has changed.
  game.RunUntil([&] { return only.State != State::InProgress; }, "the board's answer");
  EXPECT_EQ(only.State, State::NotReachedLevel);
  EXPECT_TRUE(only.Lock->ActiveSelf());
  EXPECT_EQ(only.Info->GetText(), core::Extention::GetLocalizedStringWithArguments(
                                      "UiTable", "ChallengeLevel", {std::to_string(level + 1)}));
  // Raising the level alone does not redraw the button; SetState has the live events look at the
  // profile again, and the frames after it let the change arrive.
  model::UserProfile().level = level + 1;
  core::Use<model::LiveEvents>().SetState();
  game.Run(0.5f);
  EXPECT_EQ(only.State, State::InProgress);
  EXPECT_FALSE(only.Lock->ActiveSelf());

  // An empty calendar leaves one button that explains itself.
  Configure("");
  ASSERT_EQ(Calendar().ChallengeUICollection.size(), 1U);
  EXPECT_EQ(Calendar().ChallengeUICollection.front()->State, State::NotActive);
}

TEST_F(LiveOps, TheEndOfMatchBoxShowsHowTheRankMoved) {
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  ChallengeUI& home = NewButton(ChallengeUIForm::HomeSlot);
  home.Init(Event(Once("cup", now - 100, now + 9000, 0, R"(, "type": "Carnival")")));
  ASSERT_EQ(home.State, State::InProgress);
  // The box is given no event of its own: it works from the calendar's buttons, so the list is cut
  // down to this one, whose UserRank and UserScore are the values before the match.
  Calendar().ChallengeUICollection = {&home};
  ChallengeUI& box = NewButton(ChallengeUIForm::EndMatchBox);
  struct Case {
    int before, after, played;
    bool shown;
    std::string up, down;
  };
  // The texts carry the new rank and not the distance moved: 12 to 9 gives "+9" and 4 to 6 gives
  // "-6". A rank of 0 before means there was none to compare with, so 0 to 5 shows no arrow, and
  // neither does an unchanged 5. With only 3 games played the box hides once the answer is in.
  for (const Case& c :
       {Case{12, 9, 10, true, "+9", ""}, Case{4, 6, 10, true, "", "-6"}, Case{0, 5, 10, true, "", ""},
        Case{5, 5, 10, true, "", ""}, Case{12, 9, 3, false, "", ""}}) {
    SCOPED_TRACE(c.before);
    // Set again on each pass, so that no case starts from the rank or score that the one before it
    // left.
    home.UserRank = c.before;
    home.UserScore = 100;
    model::UserProfile().userMetaData.gamePlayedCount = c.played;
    // The order matters: this call shows the box with what is known before the answer, and the
    // next one compares it with the board's entry, matched by the event's name.
    box.InitChallengeOnEndMatch();
    EXPECT_TRUE(box.node().ActiveSelf());
    model::LeaderBoardResponse entry;
    entry.name = "cup";
    entry.rank = c.after;
    entry.score = 1250;
    box.InitChallengeAfterEndMatch({entry});
    EXPECT_EQ(box.node().ActiveSelf(), c.shown);
    EXPECT_EQ(box.IncreaseRank->ActiveSelf() ? box.IncreaseRankText->GetText() : "", c.up);
    EXPECT_EQ(box.DecreaseRank->ActiveSelf() ? box.DecreaseRankText->GetText() : "", c.down);
  }
  // The box shows the event's kind, as its home button does, not the event's banner.
  const engine::Node* face = box.node().FindDescendant("EventPicture");
  ASSERT_TRUE(face && face->FindChild("Icon"));
  EXPECT_EQ(face->FindChild("Icon")->Get<ui::Image>()->Sprite(),
            game.world().assets().Sprite("menu/Calendar"));

  // The new score and rank count up once the box has shown.
  home.UserRank = 12;
  model::UserProfile().userMetaData.gamePlayedCount = 10;
  box.InitChallengeOnEndMatch();
  model::LeaderBoardResponse entry;
  entry.name = "cup";
  entry.rank = 9;
  entry.score = 1250;
  box.InitChallengeAfterEndMatch({entry});
  // The old rank still stands right after the answer; the count needs time to run, and 1.2 seconds
  // later it has reached 9.
  EXPECT_EQ(box.Rank->GetText(), "12");
  game.Run(1.2f);
  EXPECT_EQ(box.Rank->GetText(), "9");
  EXPECT_NE(box.Score->GetText().find(Grouped(1250)), std::string::npos);
  // An end 50 seconds ago makes the challenge over, though the button is still in the calendar's
  // list.
  home.Init(Event(Once("cup", now - 100, now - 50, 0, R"(, "type": "Carnival")")));
  box.InitChallengeOnEndMatch();
  EXPECT_FALSE(box.node().ActiveSelf()) << "no running challenge, no box";
}

TEST_F(LiveOps, ARefillHidesWhatTheLastEventLeftAndPlacesPointPrizesOnTheBar) {
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  // Builds the tail of an event for Once: a leading comma, the type and one prize for each value.
  // Ids follow the order from p1 on, so with {100, 250, 500} the prize at 250 is p2.
  const auto points = [](std::initializer_list<int> values) {
    std::string list;
    int i = 0;
    for (int value : values) {
      list += std::string(list.empty() ? "" : ",") + R"({"id": "p)" + std::to_string(++i) +
              R"(", "point": )" + std::to_string(value) + R"(, "earn": {"coin": 10}})";
    }
    return R"(, "type": "Carnival", "prize": [)" + list + "]";
  };
  const ChallengePtr big = Event(Once("big", now - 100, now + 9000, 0, points({50, 100, 150, 200, 250})));
  const ChallengePtr small = Event(Once("small", now - 100, now + 9000, 0, points({100, 250, 500})));
  // 260 points pass the prizes at 100 and 250 but not the one at 500. As p2 is recorded as taken,
  // the three items cover the three cases: p1 can be taken, p2 is taken, p3 is locked.
  model::UserProfile().temporaryData.SetChallengePoint("small", 260);
  model::UserProfile().temporaryData.Data.challengeTakenPrize = {{.id = "small", .prize_id = {"p2"}}};
  // The larger event goes first on purpose: its five prizes fill five items, and the refill with
  // three must hide the rest.
  Menu().Init(big, nullptr);
  Menu().Init(small, nullptr);
  ChallengePointPrizeBoxUI& box = *Menu().ChallengePointPrizeBox;
  ASSERT_GE(box.Items.size(), 5U);
  for (std::size_t i = 3; i < box.Items.size(); ++i) EXPECT_FALSE(box.Items[i]->node().ActiveSelf()) << i;
  // Measured from the right, where the bar starts: 20 %, 50 % and 100 % of the way along.
  const std::vector<float> places{0.8f, 0.5f, 0.0f};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(box.Items[i]->node().frame().anchor_min.x, places[i]);
    EXPECT_FLOAT_EQ(box.SlicerMarks[i]->node().frame().anchor_max.x, places[i]);
  }
  EXPECT_TRUE(box.Items[0]->IsPrizeAvailable());
  EXPECT_FALSE(box.Items[1]->IsPrizeAvailable()) << "taken";
  EXPECT_EQ(box.Items[1]->Image->color, (engine::Color{0.7333333f, 0.7333333f, 0.7333333f, 1}));
  EXPECT_FALSE(box.Items[2]->IsPrizeAvailable()) << "locked";
  // True on account of p1 alone; neither the taken nor the locked prize would count.
  EXPECT_TRUE(Menu().IsNotTakenPrizeExist(small));
  // The star that earned points fly to stands at the bar's start, on the right, beside its count.
  ui::Rebuild(Menu().node());
  const engine::Bounds star = Menu().CPointIconPosition->CanvasBounds(),
                       bar = box.ProgressBar->node().CanvasBounds();
  EXPECT_TRUE(Menu().CPointIconPosition->ActiveSelf());
  EXPECT_GE(star.min.x, bar.max.x);
  EXPECT_TRUE(box.node().CanvasBounds().Contains(star.Center()));
  EXPECT_NEAR(star.Center().y, bar.Center().y, 1.0f);

  // No prize with a point: the bar has no length and nothing breaks.
  Menu().Init(Event(Once("zero", now - 100, now + 9000, 0, points({0, 0}))), nullptr);
  // With a highest point of 0 the share point / highest point cannot be divided out, so the place
  // needs a value of its own.
  EXPECT_EQ(box.maxPoint, 0);
  EXPECT_FLOAT_EQ(box.Items[0]->node().frame().anchor_min.x, 0.0f) << "at the bar's far end";

  // Rank prizes 1, 2 and 5 fill their slots; rank 6 and the last event's 3 and 4 are not shown.
  const ChallengePtr ranks = Event(Once(
      "ranks", now - 100, now + 9000, 0,
      R"(, "prize": [{"id": "a", "rank": 1, "earn": {"gem": 5}}, {"id": "b", "rank": 2, "earn": {"gem": 4}},
                     {"id": "c", "rank": 3, "earn": {"gem": 3}}, {"id": "d", "rank": 4, "earn": {"gem": 2}}])"));
  const ChallengePtr sparse = Event(Once(
      "sparse", now - 100, now + 9000, 0,
      R"(, "prize": [{"id": "a", "rank": 1, "earn": {"gem": 5}}, {"id": "b", "rank": 2, "earn": {"gem": 4}},
                     {"id": "e", "rank": 5, "earn": {"gem": 1}}, {"id": "f", "rank": 6, "earn": {"gem": 9}}])"));
  model::LeaderBoardClass board("ranks");
  Menu().Init(ranks, &board);
  Menu().Init(sparse, &board);
  std::vector<bool> shown;
  for (const ChallengePrizeItemUI* slot : Menu().ChallengeRankPrizeBox->Slots)
    shown.push_back(slot->node().ActiveSelf());
  // A slot's index is its rank less one, so rank 5 lands in the fifth slot and leaves a gap before
  // it. Slots 3 and 4 were filled by the previous event and must be hidden again, and rank 6 has
  // no slot.
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, true}));
  // As in the standings, each rank stands at its row's start, on the right, and not in the middle.
  ui::Rebuild(Menu().ChallengeRankPrizeBox->node());
  for (const ChallengePrizeItemUI* slot : Menu().ChallengeRankPrizeBox->Slots) {
    if (!slot->node().ActiveSelf()) continue;
    // Right edges are compared, as rows start on the right; the half unit allows for rounding in
    // the layout.
    const float row = slot->node().CanvasBounds().max.x, rank = slot->RankText->node().CanvasBounds().max.x;
    EXPECT_LE(row - rank, theme::kGap + 0.5f) << slot->RankText->GetText();
  }
  EXPECT_FALSE(Menu().ChallengeLeaderBoardBox->User->node().ActiveSelf())
      << "no pinned row before the answer";
}

// A result names its event; one that has left the calendar is named by the prize's own title, or else as a
// challenge, never by a bare placeholder.
TEST_F(LiveOps, AChallengeResultIsTitledEvenWhenItsEventHasLeftTheCalendar) {
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  Configure(Once("SpringCup", now - 100, now + 9000));
  ChallengeResultUI& result = *UiHandler::Instance->TakePrizePopup->ChallengeResultView;
  struct Case {
    std::string id, title, shown;
  };
  // The calendar's title wins over the prize's, so "Old name" is not shown while SpringCup is
  // configured. WinterCup is not in the calendar and takes the prize's title, or the general word
  // for a challenge when that is empty. One view serves all three passes, so each must overwrite
  // the title before it.
  for (const Case& c :
       {Case{"SpringCup", "Old name", "نتیجهٔ SpringCup"}, Case{"WinterCup", "Winter Cup", "نتیجهٔ Winter Cup"},
        Case{"WinterCup", "", "نتیجهٔ چالش"}}) {
    model::PrizeResponse prize;
    prize.type = model::PrizeType::Challenge;
    prize.data.challangeId = c.id;
    prize.data.title = c.title;
    result.ShowPopup(prize, {});
    EXPECT_EQ(result.Title->GetText(), c.shown) << c.id << " " << c.title;
  }
}

// A result's prizes are its point: drawn large in the middle of its panel, and its twinkles stay on the panel
// instead of flying over the dim around it.
TEST_F(LiveOps, AChallengeResultShowsItsPrizesLargeWithItsTwinklesOnItsPanel) {
  ChallengeResultUI& result = *UiHandler::Instance->TakePrizePopup->ChallengeResultView;
  core::LiveOptions::Instance->UIData.showPrizeEarn = true;
  model::PrizeResponse prize;
  prize.type = model::PrizeType::Challenge;
  prize.data.title = "Cup";
  prize.earn.gem = 60;
  prize.earn.pack = {"RarePack"};
  result.ShowPopup(prize, {});
  // The popup needs some frames before its layout can be measured.
  game.Run(0.5f);
  // The panel holds the champion's row; the dim under it is a panel of its own.
  const engine::Bounds panel = result.ChampionPanel->Parent()->CanvasBounds();
  const engine::Bounds sparkles = result.node().FindDescendant("WinParticle")->CanvasBounds();
  // Both corners inside the panel mean that the whole rectangle is inside it.
  EXPECT_TRUE(panel.Contains(sparkles.min) && panel.Contains(sparkles.max)) << "the twinkles leave the panel";
  ASSERT_TRUE(result.Prizes->Gem->ActiveSelf());
  const engine::Bounds gem = result.Prizes->Gem->FindDescendant("Image")->CanvasBounds();
  EXPECT_GE(gem.Size().y, 96) << "a prize as small as an icon";
  const engine::Bounds prizes = result.Prizes->node().CanvasBounds();
  EXPECT_NEAR(prizes.Center().x, panel.Center().x, 1) << "the prizes stand off the panel's middle";
}

}  // namespace
}  // namespace screens

namespace screens {
namespace {

// The parameter is the screen's width at a fixed height of 720. It has to reach the driver through
// the constructor, before any screen is opened.
struct ChallengeBoardOnEachShape : test::HomeJourney, testing::WithParamInterface<int> {
  ChallengeBoardOnEachShape() : HomeJourney(drive::Driver::Options{.size = {GetParam(), 720}}) {}
};

// The board pins the user's row under its list while the row is out of view below, and as soon as the row's
// middle sinks below the pinned copy's middle: also where it lies between that middle and the copy's foot.
TEST_P(ChallengeBoardOnEachShape, TheUsersRowIsPinnedOnceItsMiddleSinksBelowThePinnedCopysMiddle) {
  OpenHome();
  const int now = core::UnixTimeCtrl::ins->Now_unix;
  model::LeaderBoardClass board("pinned");
  ChallengeMenu& menu = *UiHandler::Instance->ChallengeMenu;
  menu.ShowPopup(Event(Once("pinned", now - 100, now + 9000)), &board);
  game.Run(1.5f);
  ChallengeLeaderBoardBoxUI& box = *menu.ChallengeLeaderBoardBox;
  ASSERT_TRUE(box.node().ActiveInHierarchy());
  // The board's answer: twenty rows, the user's the thirteenth.
  constexpr int kRows = 20, kUser = 13;
  // The rows are filled by hand in place of an answer from the server, which gives the test a
  // known rank for the user and enough rows to scroll.
  ui::Resize(box.Rows, kRows);
  for (int i = 0; i < kRows; ++i) {
    const bool user = i + 1 == kUser;
    model::LeaderBoardMemberClass member;
    member.name = "pinned";
    // Only the row with i = 12, rank 13, carries the current user's id. That row is also handed to
    // the box as UserInContent, and the pinned copy is filled from the same member, since the box
    // compares the places of these two.
    member.userId = user ? core::NewFolder::Instance->CurrentUser.userId : "rival" + std::to_string(i);
    member.teamName = "Team " + std::to_string(i);
    member.score = 1000 - i;
    member.rank = i + 1;
    box.Rows[static_cast<std::size_t>(i)]->Init(member);
    if (user) {
      box.UserInContent = box.Rows[static_cast<std::size_t>(i)];
      box.User->Init(member);
    }
  }
  // Climbs from the rows' container to the nearest parent that scrolls, so the test does not
  // depend on how many nodes lie between.
  engine::Node* scroller = box.Members;
  while (scroller && !scroller->Get<ui::ScrollView>()) scroller = scroller->Parent();
  ASSERT_NE(scroller, nullptr);
  ui::ScrollView& list = *scroller->Get<ui::ScrollView>();
  list.SetOffset(0);
  game.Run(0.2f);
  const engine::Node& row = box.UserInContent->node();
  const engine::Bounds pinned = box.User->node().CanvasBounds();
  // Heights grow upward on the canvas, so a top edge under the copy's foot means the row is wholly
  // below it.
  ASSERT_LT(row.CanvasBounds().max.y, pinned.min.y) << "the row starts out of view below";
  EXPECT_TRUE(box.User->node().ActiveSelf());
  // EmptyMember goes on and off together with the pinned copy.
  EXPECT_TRUE(box.EmptyMember->ActiveSelf());

  // A quarter of the copy's height above its foot; the list moves up as its offset grows.
  const float wanted = pinned.min.y + pinned.Size().y / 4;
  // The offset grows by exactly the distance the row's middle has to rise. For a copy 80 high with
  // its foot at 100, wanted is 120; a row centred at -300 needs 420 more.
  list.SetOffset(list.Offset() + wanted - row.CanvasBounds().Center().y);
  game.Step();
  // These two make sure the row really stands between the copy's foot and its middle, the narrow
  // band where a check against the foot alone would already have dropped the pin.
  ASSERT_GT(row.CanvasBounds().Center().y, pinned.min.y);
  ASSERT_LT(row.CanvasBounds().Center().y, pinned.Center().y);
  EXPECT_TRUE(box.User->node().ActiveSelf());

  // Scrolled up to the list's middle, the row shows in the list alone.
  list.SetOffset(list.Offset() + 2 * pinned.Size().y);
  game.Step();
  EXPECT_GT(row.CanvasBounds().min.y, pinned.max.y);
  EXPECT_FALSE(box.User->node().ActiveSelf());
  EXPECT_FALSE(box.EmptyMember->ActiveSelf());
}

// Runs the test on a 16:9 and on a wider 20:9 screen. The width becomes the end of each test's
// name, so a failure tells its shape instead of a bare index.
INSTANTIATE_TEST_SUITE_P(Shapes, ChallengeBoardOnEachShape, testing::Values(1280, 1600),
                         [](const testing::TestParamInfo<int>& shape) {
                           return std::to_string(shape.param);
                         });

}  // namespace
}  // namespace screens
