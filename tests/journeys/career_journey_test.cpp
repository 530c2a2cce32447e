#include <chrono>

#include "core/http/new_folder.h"
#include "engine/assets/assets.h"
#include "engine/json/value.h"
#include "engine/text/string_tables.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "events/career/career_menu.h"
#include "events/career/take_prize_popup_ui.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/counting.h"
#include "shell/home/header_ui.h"
#include "shell/theme/theme.h"
#include "squad/packs/pack_info_popup_ui.h"
#include "tests/support/journey.h"

namespace {

using test::Journey;
constexpr char kCareerPath[] = "/api/profile/career/";
constexpr char kPrizePath[] = "/api/profile/remoteprize/";

screens::CareerMenu& Career() { return *screens::UiHandler::Instance->CareerMenu; }
screens::TakePrizePopupUI& Queue() { return *screens::UiHandler::Instance->TakePrizePopup; }

int RequestsTo(drive::Driver& game, const std::string& path) {
  int count = 0;
  for (const auto& request : game.backend().Requests()) count += request.path == path ? 1 : 0;
  return count;
}

/// A day later, so that the server's boards and clocks have moved on.
void LaunchADayLater(drive::Driver& game, const server::AccountState& state) {
  game.SignIn(state);
  game.QuietHome();
  game.SkipTime(std::chrono::hours(26));
  // The day also ends a league season, whose result would come first; the league journeys show it.
  game.PatchConfig("leagueConfig", R"({"active": false})");
  game.LaunchPastSplash();
}

void CloseThePacks(drive::Driver& game) {
  game.Await("PackPopupUI");
  for (int opened = 0; opened < 4 && game.Shows("PackPopupUI"); ++opened) {
    if (game.Shows("PackPopupUI/Skip")) game.Tap("PackPopupUI/Skip");
    game.Tap("PackPopupUI/Tap");
    game.Run(1);
  }
  game.AwaitGone("PackPopupUI");
}

TEST_F(Journey, CareerStepIsClaimedOnceAndStaysTaken) {
  LaunchADayLater(game, server::AccountState::Veteran());
  game.Await("HomeMenu");
  const int coins = model::UserProfile().coin;
  game.Tap("HeaderUI/Cup");
  game.Await("CareerMenu/CareerPrizeUI");
  ASSERT_TRUE(Career().Steps.at(0)->Claimable());
  EXPECT_FALSE(Career().Steps.at(1)->Claimable()) << "steps are claimed in order";

  // A second tap before the answer must not claim the step after.
  game.Tap("CareerMenu/CareerPrizeUI/Prize");
  game.Tap(*Career().Steps.at(0)->Prize);
  game.RunUntil([] { return Career().Step == 1; }, "the step to be taken");
  game.Run(1);
  EXPECT_EQ(RequestsTo(game, kCareerPath), 1);
  EXPECT_EQ(model::UserProfile().coin, coins + 200);
  EXPECT_TRUE(Career().Steps.at(0)->Taken->ActiveSelf());
  EXPECT_TRUE(Career().Steps.at(1)->Claimable());

  game.Tap("CareerMenu/Back");
  game.LaunchPastSplash();
  EXPECT_EQ(model::UserProfile().career.step, 1);
  EXPECT_EQ(model::UserProfile().coin, coins + 200) << "the prize is applied once";
}

// The coins of a step fly to the coin counter, not to the trophy counter that opened the road.
TEST_F(Journey, ACareerStepsCoinsFlyToTheCoinCounter) {
  LaunchADayLater(game, server::AccountState::Veteran());
  game.Await("HomeMenu");
  game.Tap("HeaderUI/Cup");
  game.Await("CareerMenu/CareerPrizeUI");
  game.Tap("CareerMenu/CareerPrizeUI/Prize");
  const screens::CollectionController& effects = *screens::UiHandler::Instance->CollectionController;
  game.RunUntil([&] { return !effects.Running().empty(); }, "the coins to fly");
  const screens::HeaderUI& header = *screens::UiHandler::Instance->Header;
  for (const screens::Collecting* effect : effects.Running()) {
    EXPECT_EQ(effect->typeParticle, screens::TypeParticle::Coin);
    EXPECT_EQ(effect->endPosition.get(), header.Coin->IconNode);
  }
  game.RunUntil([&] { return effects.Running().empty(); }, "the coins to land");
}

TEST_F(Journey, FailedCareerClaimSaysSoAndStaysClaimable) {
  game.LaunchAtHome();
  game.backend().Inject({.path = kCareerPath, .status = 500});
  game.Tap("HeaderUI/Cup");
  game.Tap("CareerMenu/CareerPrizeUI/Prize");
  EXPECT_EQ(game.AwaitMessage(), "PrizeFailed");
  game.errors.clear();
  EXPECT_EQ(Career().Step, 0);
  EXPECT_TRUE(Career().Steps.at(0)->Claimable());
}

TEST_F(Journey, QueuedPrizeIsTakenAtStartUpOneAStart) {
  server::AccountState state = server::AccountState::Veteran();
  state.queued_prizes = 2;
  LaunchADayLater(game, state);
  game.Await("TakePrizePopupUI/Take");
  EXPECT_EQ(Queue().prizeCollection.size(), 2U);
  const int gems = model::UserProfile().gem;
  game.Tap("TakePrizePopupUI/Take");
  Queue().Accept();  // as a second tap would, before the popup has gone
  CloseThePacks(game);
  EXPECT_EQ(RequestsTo(game, kPrizePath), 1);
  EXPECT_EQ(Queue().prizeCollection.size(), 1U);
  const int earned = model::UserProfile().gem - gems;
  EXPECT_GT(earned, 0);
  EXPECT_FALSE(game.Shows("TakePrizePopupUI")) << "one prize a start";

  game.LaunchPastSplash();
  EXPECT_EQ(model::UserProfile().gem, gems + earned) << "the prize is applied once";
  game.Await("TakePrizePopupUI/Take");
  EXPECT_EQ(Queue().prizeCollection.size(), 1U);
}

TEST_F(Journey, FailedOrDeclinedPrizeStaysQueuedAndTheStartGoesOn) {
  server::AccountState state = server::AccountState::Veteran();
  state.queued_prizes = 2;
  game.SignIn(state);
  game.QuietHome();
  game.backend().Inject({.path = kPrizePath, .status = 500});
  game.LaunchPastSplash();
  game.Tap("TakePrizePopupUI/Take");
  game.AwaitGone("TakePrizePopupUI");
  game.Run(2);
  game.errors.clear();
  EXPECT_FALSE(game.Shows("MsgBox")) << "a failed prize claim is silent";
  ASSERT_EQ(Queue().prizeCollection.size(), 2U);
  const std::vector<model::PrizeResponse> queued = Queue().prizeCollection;

  // A prize of another kind is offered in the pack box under its kind's name, and can be put off; it stays
  // first.
  model::PrizeResponse top = queued.front();
  top.type = model::PrizeType::Top;
  Queue().SetPrizes({top, model::PrizeResponse{}});
  bool ended = false;
  Queue().ShowPopup([&ended] { ended = true; });
  game.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  EXPECT_EQ(screens::UiHandler::Instance->PackInfoPopup->NormalBoxV2->PackName->GetText(),
            *game.world().strings().Find("UiTable", "PrizeQueueTop"));
  game.Tap("PackInfoPopupUI/NormalBoxV2/Close");
  EXPECT_TRUE(ended);
  EXPECT_FALSE(game.Shows("TakePrizePopupUI"));
  EXPECT_EQ(Queue().prizeCollection.front().id, top.id);
  EXPECT_EQ(RequestsTo(game, kPrizePath), 1);

  // Points or boosters alone the pack box cannot draw; rather than staying first for good, such a prize is
  // taken at once and the pack opening shows it.
  model::PrizeResponse points = queued.back();
  points.type = model::PrizeType::Top;
  points.earn = {};
  points.earn.cPoint = 5;
  points.earn.booster = {model::BoosterKey::WinPrize2x};
  Queue().SetPrizes({points, top});
  ended = false;
  Queue().ShowPopup([&ended] { ended = true; });
  EXPECT_FALSE(game.Shows("PackInfoPopupUI"));
  CloseThePacks(game);
  EXPECT_TRUE(ended);
  EXPECT_EQ(RequestsTo(game, kPrizePath), 2);
  ASSERT_EQ(Queue().prizeCollection.size(), 1U);
  EXPECT_EQ(Queue().prizeCollection.front().id, top.id);

  // A first prize without a bundle ends the step at once.
  ended = false;
  Queue().SetPrizes({model::PrizeResponse{}, top});
  Queue().ShowPopup([&ended] { ended = true; });
  EXPECT_TRUE(ended);
  EXPECT_FALSE(game.Shows("TakePrizePopupUI"));

  // A challenge that nobody won shows no champion; its result is only seen, not put off.
  model::PrizeResponse unwon = top;
  unwon.type = model::PrizeType::Challenge;
  unwon.data.champion.clear();
  unwon.data.championTeam.clear();
  Queue().SetPrizes({unwon});
  Queue().ShowPopup({});
  game.Await("TakePrizePopupUI/Take");
  EXPECT_FALSE(game.Shows("TakePrizePopupUI/Champion"));
  EXPECT_FALSE(game.Shows("TakePrizePopupUI/Later"));
}

}  // namespace

namespace {

struct RoadStep {
  bool taken;
  bool claimable;
  bool locked;
};

TEST_F(Journey, RoadShowsTakenClaimableAndLockedSteps) {
  game.LaunchAtHome();
  core::NewFolder::Instance->RemoteConfig.Store(
      "careerData", engine::json::Value::Parse(R"([{"step": 1, "trophy": 100, "earn": {"coin": 50}},
                                                  {"step": 2, "trophy": 300, "earn": {"gem": 5}},
                                                  {"step": 3, "trophy": 600, "earn": {"pack": ["CommonPack"]}}])"));
  model::UserProfile().userMetaData.highestTrophy = 450;
  model::UserProfile().career.step = 1;
  Career().ShowMenu();
  const RoadStep expected[] = {{true, false, false}, {false, true, false}, {false, false, true}};
  ASSERT_EQ(std::ranges::count_if(Career().Steps, [](auto* view) { return view->node().ActiveSelf(); }), 3);
  for (int i = 0; i < 3; ++i) {
    const screens::CareerPrizeUI& view = *Career().Steps.at(i);
    SCOPED_TRACE(i);
    EXPECT_EQ(view.Taken->ActiveSelf(), expected[i].taken);
    EXPECT_EQ(view.Circle->Sprite() == game.world().assets().Sprite(view.CircleOn), expected[i].taken);
    EXPECT_EQ(view.Claimable(), expected[i].claimable);
    EXPECT_EQ(view.Disable->ActiveSelf(), !expected[i].claimable);
    EXPECT_EQ(view.Lock->ActiveSelf(), expected[i].locked);
    // The node says the state, and a locked step covers its dead button with what it needs.
    EXPECT_EQ(view.TakenMark->ActiveSelf(), expected[i].taken);
    EXPECT_EQ(view.ReadyMark->ActiveSelf(), !expected[i].taken && !expected[i].locked);
    EXPECT_EQ(view.LockPlate->ActiveSelf(), expected[i].locked);
  }
  EXPECT_NE(Career().Steps.at(2)->LockText->GetText().find(screens::Grouped(600)), std::string::npos);
  EXPECT_FLOAT_EQ(Career().Steps.at(1)->Line->fill, 0.5f);
  EXPECT_FALSE(Career().Steps.at(2)->LineHolder->ActiveSelf()) << "the last step has no road after it";
  EXPECT_TRUE(Career().Steps.at(2)->Pack1->node().ActiveSelf());
  EXPECT_FALSE(Career().Steps.at(2)->CoinHolder->ActiveSelf());
  game.Run(2.5f);
  EXPECT_FLOAT_EQ(Career().Road->Offset(),
                  std::clamp(screens::CareerMenu::ScrollTarget(1), 0.0f, Career().Road->Range()));

  // Fewer steps than views hides the rest; a road of one step ends at once.
  core::NewFolder::Instance->RemoteConfig.Store(
      "careerData", engine::json::Value::Parse(R"([{"step": 1, "trophy": 100, "earn": {"coin": 50}}])"));
  Career().Init();
  EXPECT_TRUE(Career().Steps.at(0)->node().ActiveSelf());
  EXPECT_FALSE(Career().Steps.at(1)->node().ActiveSelf());
  EXPECT_FALSE(Career().Steps.at(0)->LineHolder->ActiveSelf());
}

// The road fills the page's height at either shape: the cards stand from the track to the page's foot
// rather than ending over an empty band, the current one's frame keeps a margin from the screen's foot,
// and a part of the next card shows at the road's far edge, so that the road tells it goes on.
TEST(CareerLayout, TheRoadFillsThePageHeight) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    LaunchADayLater(game, server::AccountState::Veteran());
    game.Await("HomeMenu");
    game.Tap("HeaderUI/Cup");
    game.Await("CareerMenu/CareerPrizeUI");
    game.Run(2.5f);
    const engine::Bounds road = Career().Road->node().CanvasBounds();
    const engine::Bounds bar = game.Await("CareerMenu/TopBar").CanvasBounds();
    const engine::Bounds screen = game.Await("CareerMenu").CanvasBounds();
    ASSERT_FALSE(Career().Steps.empty());
    bool part_shows = false;
    for (const screens::CareerPrizeUI* step : Career().Steps) {
      if (!step->node().ActiveInHierarchy()) continue;
      const engine::Bounds view = step->node().CanvasBounds();
      EXPECT_LE(view.max.y, bar.min.y) << "under the top bar";
      EXPECT_GE(view.min.y, road.min.y - 1) << "inside the road";
      EXPECT_GE(view.Size().y, 0.9f * road.Size().y) << "the step leaves the road's height empty";
      if (step->Current->ActiveInHierarchy())
        EXPECT_GE(step->Current->CanvasBounds().min.y, screen.min.y + theme::kGap) << "the frame at the foot";
      part_shows = part_shows || (view.min.x < road.min.x && view.max.x >= road.min.x + 2 * theme::kWideGap);
    }
    EXPECT_TRUE(part_shows) << "no part of a further card at the road's far edge";
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
}

/// The full-screen shades that are showing: a popup over the screen should darken it once, as every
/// other popup does, however many layers it is built of.
int ShadesShowing() {
  const engine::Node* root = screens::UiHandler::Instance->PopupLayer;
  while (root->Parent() != nullptr) root = root->Parent();
  const engine::Color shade = theme::kShade.fill.top;
  int count = 0;
  for (const ui::Box* box : root->GetAllInChildren<ui::Box>()) {
    const engine::Color fill = box->style.fill.top;
    const bool same = fill.r == shade.r && fill.g == shade.g && fill.b == shade.b && fill.a == shade.a;
    count += same && box->node().ActiveInHierarchy() ? 1 : 0;
  }
  return count;
}

TEST_F(Journey, QueuedPrizeDimsTheScreenOnceInEitherBox) {
  LaunchADayLater(game, server::AccountState::Veteran());
  game.Await("HomeMenu");
  ASSERT_EQ(ShadesShowing(), 0);

  model::PrizeResponse top{.id = 1, .type = model::PrizeType::Top};
  top.earn.pack = {"RarePack"};
  Queue().SetPrizes({top});
  Queue().ShowPopup({});
  game.Await("PackInfoPopupUI/NormalBoxV2/PriceButton");
  game.Run(1);
  EXPECT_EQ(ShadesShowing(), 1) << "in the pack box";
  game.Tap("PackInfoPopupUI/NormalBoxV2/Close");
  game.AwaitGone("TakePrizePopupUI");

  model::PrizeResponse won{.id = 2, .type = model::PrizeType::Challenge};
  won.earn.gem = 40;
  won.data = {.title = "AlborzCup", .challangeId = "AlborzCup", .rank = 2, .score = 1840};
  Queue().SetPrizes({won});
  Queue().ShowPopup({});
  game.Await("TakePrizePopupUI/ChallengeResult");
  game.Run(1);
  EXPECT_EQ(ShadesShowing(), 1) << "in a challenge's result";
}

}  // namespace
