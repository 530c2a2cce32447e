#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "core/http/new_folder.h"
#include "core/util/extention.h"
#include "engine/ui/graphics/box.h"
#include "engine/ui/graphics/text.h"
#include "events/liveops/challenge_menu.h"
#include "events/liveops/challenge_ui.h"
#include "events/liveops/live_ops_handler.h"
#include "events/prizes/prizes_ui.h"
#include "events/quests/quest_handler.h"
#include "events/quests/quest_popup_ui.h"
#include "events/quests/quest_ui.h"
#include "match/game/game_handler.h"
#include "match/manager/match_handler.h"
#include "match_view/hud/hud_control.h"
#include "match_view/match_end/challenges_popups_ui.h"
#include "match_view/match_end/match_end_ui.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/widgets/progress_bar_ui.h"
#include "tests/support/journey.h"
#include "tools/drive/match_start.h"

namespace screens {
namespace {

using model::QuestType;

ChallengeUI* CarnivalButton() {
  for (ChallengeUI* button : LiveOpsHandler::Instance->ChallengeUICollection) {
    if (button->Challenge && button->Challenge->type == ChallengeType::Carnival &&
        button->State == ChallengeUI::ChallengeState::InProgress)
      return button;
  }
  return nullptr;
}

/// From home into the carnival, and on until it has opened.
void OpenCarnival(drive::Driver& game) {
  game.LaunchAtHome();
  ASSERT_TRUE(CarnivalButton());
  game.Tap(CarnivalButton()->node());
  game.Run(1.5f);
}

/// Today's day of the carnival.
const QuestCollection* Today(const ChallengeResponse& carnival) {
  for (const std::string& id : carnival.quest) {
    const QuestCollection* day = QuestHandler::instance->GetQuestCollection(id);
    if (day && day->IsActive()) return day;
  }
  return nullptr;
}

int Counter(const std::string& day, QuestType condition) {
  const model::UserQuestPtr quest = model::UserProfile().quest.Get(day);
  return quest ? quest->GetProgress(condition) : 0;
}

struct QuestJourney : test::Journey {
  /// A day on, with a new carnival day whose counters stand at 0.
  void LaunchADayLater() {
    server::AccountState state = server::AccountState::Veteran();
    state.quest_progress = 0;
    game.SignIn(state);
    game.QuietHome();
    game.SkipTime(std::chrono::hours(26));
    game.PatchConfig("leagueConfig", R"({"active": false})");
    game.LaunchPastSplash();
    game.Await("HomeMenu");
  }

  void WinAMatch() {
    drive::WinASetFromHome(game);
    game.Tap("MatchEndUI/Board/RewardBtn");
    game.Await("MatchEndUI/Board/BackBtn");
  }

  /// Notes each effect of challenge points that has started, with its number of icons.
  void NoteFlyingPoints() {
    for (const Collecting* effect : UiHandler::Instance->CollectionController->Running())
      if (effect->typeParticle == TypeParticle::CPoint && seen_.insert(effect).second)
        flown.push_back(effect->AddCount);
  }

  /// The first row of today's quests that has a prize to collect, in the carnival opened from its home
  /// button.
  QuestConditionUI* OpenCollectableRow() {
    game.Tap(CarnivalButton()->node());
    game.Run(1.5f);
    auto& box = *UiHandler::Instance->ChallengeMenu->ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
    for (QuestUI* day : box.Days)
      for (QuestConditionUI* row : day->Rows)
        if (day->QuestCollection->IsActive() && row->ActiveSelf() && row->IsPrizeAvailable()) return row;
    return nullptr;
  }

  /// Taps through the pack popup a frame at a time, noting the points that fly meanwhile.
  void CloseThePacks() {
    game.Await("PackPopupUI");
    for (int opened = 0; opened < 4 && game.Shows("PackPopupUI"); ++opened) {
      if (game.Shows("PackPopupUI/Skip")) game.Tap("PackPopupUI/Skip");
      game.Tap("PackPopupUI/Tap");
      NoteFlyingPoints();
      for (int frame = 0; frame < kFramesASecond; ++frame) {
        game.Step();
        NoteFlyingPoints();
      }
    }
    game.AwaitGone("PackPopupUI");
  }

  static constexpr int kFramesASecond = 60;
  std::vector<int> flown;

 private:
  std::set<const Collecting*> seen_;
};

// A won match moves today's quest on; its notice shows at the match end, and its step's prize is collected
// in the carnival once: the coins arrive once, the step stays taken, and the server refuses it again.
TEST_F(QuestJourney, AQuestMovedByAMatchIsCollectedOnceInTheCarnival) {
  LaunchADayLater();
  ChallengeUI* button = CarnivalButton();
  ASSERT_NE(button, nullptr);
  const ChallengePtr carnival = button->Challenge;
  const QuestCollection* day = Today(*carnival);
  ASSERT_NE(day, nullptr);
  const QuestType condition = day->GetCondition(QuestType::Win) ? QuestType::Win : QuestType::Play;
  const QuestClass& quest = *day->GetCondition(condition);
  const QuestStep& step = quest.steps.front();
  ASSERT_EQ(step.target, 1);
  EXPECT_EQ(Counter(day->id, condition), 0);

  WinAMatch();
  const ChallengesPopupsUI& notices = *HUDControl::Instance->MatchEnd->Popups;
  const std::string title = core::Extention::GetLocalizedStringWithArguments(
      "QuestTable", engine::EnumName(condition) + "Title", {});
  EXPECT_TRUE(std::ranges::any_of(notices.QuestPopups, [&](const QuestPopupUI* popup) {
    return popup->ActiveSelf() && popup->Title->GetText() == title;
  }));
  // Come to rest, the notices stand clear of the board, whose ribbon and tabs they would cover, and of the
  // counters above it, with room between.
  game.Run(ChallengesPopupsUI::kSlideSeconds + 0.1f);
  constexpr float kRoom = 8;
  for (const char* path : {"MatchEndUI/Board", "MatchEndUI/Header"}) {
    const engine::Node* other = game.Find(path);
    ASSERT_NE(other, nullptr) << path;
    for (const QuestPopupUI* popup : notices.QuestPopups) {
      if (!popup->ActiveSelf()) continue;
      EXPECT_TRUE(popup->node().CanvasBounds().Grown(kRoom).Intersection(other->CanvasBounds()).Empty())
          << path << " under " << popup->Title->GetText();
    }
  }
  game.Tap("MatchEndUI/Board/BackBtn");
  game.RunUntil([] { return match::GameHandler::ins == nullptr; }, "the menu");
  game.Run(1);
  EXPECT_EQ(Counter(day->id, condition), 1);

  const int coins = model::UserProfile().coin;
  game.Tap(CarnivalButton()->node());
  ChallengeQuestBoxUI& box =
      *UiHandler::Instance->ChallengeMenu->ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
  const auto shown =
      std::ranges::find(box.Days, day->id, [](const QuestUI* view) { return view->QuestCollection->id; });
  ASSERT_NE(shown, box.Days.end());
  const auto row = std::ranges::find_if((*shown)->Rows, [&](const QuestConditionUI* view) {
    return view->ActiveSelf() && view->QuestConditon->condition == condition;
  });
  ASSERT_NE(row, (*shown)->Rows.end());
  ASSERT_TRUE((*row)->IsPrizeAvailable());
  game.Tap(*(*row)->CollectButton);
  CloseThePacks();
  EXPECT_EQ(flown, std::vector<int>{step.earn.cPoint});
  EXPECT_EQ(model::UserProfile().coin, coins + step.earn.coin);
  EXPECT_FALSE((*row)->IsPrizeAvailable());
  EXPECT_EQ((*row)->CurrentStep->id, quest.steps.at(1).id);
  EXPECT_TRUE(model::UserProfile().quest.Get(day->id)->IsPrizeTaken(step.id));
  // Once the point track has been redrawn and come to rest, its fill and its count say the same points.
  game.Run(2.5f);
  const ChallengePointPrizeBoxUI& track = *UiHandler::Instance->ChallengeMenu->ChallengePointPrizeBox;
  const int points = ChallengePoints(*carnival);
  EXPECT_GT(points, 0);
  EXPECT_EQ(track.ProgressBar->AmountText->GetText(), fmt::format("{}/{}", points, track.maxPoint));
  EXPECT_FLOAT_EQ(track.ProgressBar->FillAmount->fill,
                  static_cast<float>(points) / static_cast<float>(track.maxPoint));

  bool answered = false;
  std::optional<model::QuestPrizeResponse> again;
  QuestHandler::instance->TakePrize(day->id, step.id, carnival->id, [&](const auto& answer) {
    answered = true;
    again = answer;
  });
  game.RunUntil([&] { return answered; }, "the second claim");
  EXPECT_FALSE(again);
  game.Run(1);
  EXPECT_EQ(model::UserProfile().coin, coins + step.earn.coin);
}

// A claim the server fails changes nothing and keeps the button; a step whose prize holds no challenge
// points still starts the effect, with no icon in it.
TEST_F(QuestJourney, AFailedClaimKeepsItsButtonAndAPrizeWithoutChallengePointsFliesNone) {
  game.LaunchAtHome();
  std::string quests = core::NewFolder::Instance->RemoteConfig.GetKeyString("quest");
  for (std::size_t at = quests.find("\"cPoint\""); at != std::string::npos;
       at = quests.find("\"cPoint\"", at))
    quests.replace(at, 8, "\"qPoint\"");
  game.backend().OverrideConfig("quest", quests);
  game.LaunchAtHome();
  ASSERT_EQ(core::NewFolder::Instance->RemoteConfig.GetKeyString("quest").find("cPoint"), std::string::npos);
  QuestConditionUI* row = OpenCollectableRow();
  ASSERT_NE(row, nullptr);
  const int coins = model::UserProfile().coin;
  game.backend().Inject({.path = "/api/quest/take/", .status = 500, .delay = std::chrono::milliseconds(0)});
  game.Tap(*row->CollectButton);
  game.Run(1);
  EXPECT_FALSE(game.Shows("PackPopupUI"));
  EXPECT_TRUE(row->IsPrizeAvailable());
  EXPECT_EQ(model::UserProfile().coin, coins);

  game.Tap(*row->CollectButton);
  CloseThePacks();
  EXPECT_EQ(flown, std::vector<int>{0});
  EXPECT_FALSE(row->IsPrizeAvailable());
}

// The carnival's list opens on today's first two quests, whole, on a 16:9 and on a 20:9 screen: the prize
// track below it cuts off neither.
TEST(QuestLayout, TheFirstTwoQuestsShowWholeAsTheCarnivalOpens) {
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    ASSERT_NO_FATAL_FAILURE(OpenCarnival(game));
    const engine::Bounds list = game.Await("ChallengeMenu/ChallengeQuestBoxUI/List/Scroll").CanvasBounds();
    auto& box = *UiHandler::Instance->ChallengeMenu->ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
    std::vector<engine::Bounds> rows;
    for (const QuestUI* day : box.Days) {
      for (const QuestConditionUI* row : day->Rows)
        if (row->node().ActiveInHierarchy()) rows.push_back(row->node().CanvasBounds());
    }
    // From the top.
    std::ranges::sort(rows,
                      [](const engine::Bounds& a, const engine::Bounds& b) { return a.max.y > b.max.y; });
    ASSERT_GE(rows.size(), 2);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(list.Intersection(rows[i]), rows[i]) << "row " << i;
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
}

// The carnival's prizes read at both shapes: every number in a milestone's tile and beside a mission's
// prizes is drawn at its own size rather than squeezed to the least one, and nothing in a tile sits on its
// edges.
TEST(QuestLayout, TheCarnivalsPrizeNumbersReadWithRoomInTheirTiles) {
  constexpr float kRoom = 4;
  for (const int width : {1280, 1600}) {
    SCOPED_TRACE(width);
    drive::Driver game({.size = {.width = width, .height = 720}});
    ASSERT_NO_FATAL_FAILURE(OpenCarnival(game));
    game.Await("ChallengeMenu/ChallengeQuestBoxUI/List/Scroll");
    const auto read = [](const engine::Node& holder, const engine::Bounds& inside, const std::string& what) {
      int numbers = 0;
      for (const ui::Text* text : holder.GetAllInChildren<ui::Text>()) {
        if (!text->node().ActiveInHierarchy() || text->GetText().empty()) continue;
        ++numbers;
        EXPECT_GE(text->DrawnSize(), text->Style().size - 0.5f)
            << what << ": " << text->GetText() << " squeezed";
        const engine::Bounds box = text->node().CanvasBounds();
        EXPECT_EQ(inside.Intersection(box), box) << what << ": " << text->GetText() << " on the edge";
      }
      EXPECT_GT(numbers, 0) << what;
    };
    const ChallengePointPrizeBoxUI& track = *UiHandler::Instance->ChallengeMenu->ChallengePointPrizeBox;
    ASSERT_FALSE(track.Items.empty());
    for (const CarnivalPrizeItemUI* item : track.Items) {
      if (!item->node().ActiveInHierarchy()) continue;
      read(item->Image->node(), item->Image->node().CanvasBounds().Grown(-kRoom), "tile");
    }
    auto& box = *UiHandler::Instance->ChallengeMenu->ChallengeQuestBox->GetInChildren<ChallengeQuestBoxUI>();
    for (const QuestUI* day : box.Days) {
      for (const QuestConditionUI* row : day->Rows) {
        if (!row->node().ActiveInHierarchy()) continue;
        read(row->Prizes->node(), row->node().CanvasBounds(), "mission");
      }
    }
    game.Quit();
    EXPECT_THAT(game.errors, testing::IsEmpty());
  }
}

}  // namespace
}  // namespace screens
