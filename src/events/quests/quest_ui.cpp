/*
 * Shows a carnival's quests and lets the player collect their prizes. The box copies the days that
 * the configuration knows and fills one panel for each; a panel fills one row for each quest, and
 * a row works out its step, bar and buttons from the user's record. Panels and rows are cloned
 * from the first one and used again, so there can be more of them than data. A collected prize
 * goes through the handler and the pack popup before the profile changes and the row is filled
 * again. The periodic updates touch the countdowns alone; locks and row order are set when a day
 * is initialised.
 */
#include "events/quests/quest_ui.h"

#include <fmt/format.h>
#include <algorithm>
#include <ranges>

#include "core/http/new_folder.h"
#include "core/upward.h"
#include "core/util/extention.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "events/liveops/challenge_menu.h"
#include "events/prizes/prizes_ui.h"
#include "events/quests/quest_handler.h"
#include "model/menu_links.h"
#include "model/profile/profile_handler.h"
#include "shell/controller/ui_handler.h"
#include "shell/home/collect/collection_controller.h"
#include "shell/home/home_menu.h"
#include "shell/theme/theme.h"
#include "shell/widgets/progress_bar_ui.h"

namespace screens {

using model::QuestType;
namespace tween = engine::tween;

namespace {

// In frames: the countdowns are looked at on every fifth one.
constexpr int kTickEvery = 5;
constexpr float kScrollSeconds = 1;
constexpr int kDay = 86400;
/// Over the fifth day a coming day names no distance.
constexpr int kLastNamedDistance = 431999;
// At a fifth of full opacity, the rows stay visible through a locked day's cover.
constexpr engine::Color kDebugLock{0, 1, 1, 0.2f};

int Now() { return ChallengeServerNow(); }

void SetUiText(ui::Text* text, const std::string& entry, const std::vector<std::string>& arguments = {}) {
  core::Extention::SetLocalizedStringOrText(text, "UiTable", entry, arguments);
}

// Reads the node's own flag, which hiding the row around it does not change.
bool Shows(const engine::Node* node) { return node && node->ActiveSelf(); }

/// The challenge popup that holds the quest box.
ChallengeMenu* Menu() { return UiHandler::Instance ? UiHandler::Instance->ChallengeMenu : nullptr; }

/// Which menu a quest's go button leads to.
enum class Destination { None, Play, Lineup, Home };

// A condition without a case of its own leads to play, so a new one needs a line here only if it
// is met elsewhere.
Destination DestinationOf(QuestType condition) {
  switch (condition) {
    case QuestType::None: return Destination::None;
    case QuestType::LevelUp: return Destination::Lineup;
    case QuestType::BallBasket: return Destination::Home;
    default: return Destination::Play;
  }
}

}  // namespace

// A threshold of 3 at the second of three steps gives "3" and " (2/3)"; without a threshold "
// (2/3)" moves to the first place. A quest of one step gives "3" and an empty text.
std::vector<std::string> ConditionArguments(const QuestClass& quest, const QuestStep& step) {
  const std::string threshold = quest.minValue ? std::to_string(*quest.minValue) : std::string();
  std::vector<std::string> arguments;
  if (quest.GetStepCount() > 1) {
    const std::string count = fmt::format(" ({}/{})", quest.GetStepNumber(step.id), quest.GetStepCount());
    // Among several steps a threshold of 0 counts as none; with a single step it is passed on as
    // "0".
    if (quest.minValue && *quest.minValue != 0) arguments.push_back(threshold);
    arguments.push_back(count);
  } else {
    arguments.push_back(threshold);
  }
  // A text written for both would otherwise show its second placeholder as it stands.
  arguments.resize(2);
  return arguments;
}

// --- One quest ---------------------------------------------------------------------------------------------

void QuestConditionUI::Init(const ChallengePtr& event, const std::string& questId, const QuestClass* quest,
                            const model::UserQuestPtr& record) {
  if (!quest) return;
  Challenge = event;
  QuestId = questId;
  // Stored before the step is looked up, so that `CurrentStep` points into this copy. When
  // `Collected` fills the row again, `quest` is this very member and the assignment leaves it
  // unchanged.
  QuestConditon = *quest;
  UserQuest = record;
  CurrentStep = QuestConditon->GetCurrentStep(UserQuest.get());
  if (!CurrentStep) return;
  const int previous = QuestConditon->GetSumOfLastStepsTarget(CurrentStep->id);
  core::Extention::SetLocalizedStringOrText(Condition, "QuestTable",
                                            engine::EnumName(QuestConditon->condition),
                                            ConditionArguments(*QuestConditon, *CurrentStep));
  // Both figures are counted from the step before: with targets 10 and 25 and a counter of 18, the
  // bar runs to 15 and stands at 8. Without a record the step is the first, so nothing is
  // subtracted.
  ProgressBar->SetAmount(0, static_cast<float>(CurrentStep->target - previous),
                         static_cast<float>(Progress() - previous), true);
  Prizes->Init(CurrentStep->earn);
  SetButtons();
  node().SetActive(true);
}

int QuestConditionUI::Progress() const {
  return UserQuest && QuestConditon ? UserQuest->GetProgress(QuestConditon->condition) : 0;
}

// Leaves the row in one of three states: collect, go on, or dimmed as done. With targets 10 and
// 25, a counter of 12 offers the first prize; once that is taken the second step is current and
// the go button returns. At 25 the second prize is offered, and after it the row is dimmed.
void QuestConditionUI::SetButtons() {
  Dim->SetActive(false);
  if (!UserQuest) {
    CollectButton->SetActive(false);
    GoButton->SetActive(true);
    return;
  }
  const int progress = Progress();
  const bool reached = progress >= CurrentStep->target;
  // `GetCurrentStep` passes over taken steps, so a taken one gets here only as the last of a
  // finished ladder, and its prize must not be offered again.
  const bool collect = reached && !UserQuest->IsPrizeTaken(CurrentStep->id);
  CollectButton->SetActive(collect);
  GoButton->SetActive(!collect && !(QuestConditon->IsLastStep(*CurrentStep) && reached));
  Dim->SetActive(!CollectButton->ActiveSelf() && !GoButton->ActiveSelf());
}

bool QuestConditionUI::IsPrizeAvailable() const { return Shows(CollectButton); }

bool QuestConditionUI::IsComplete() const { return Shows(Dim); }

void QuestConditionUI::TakePrize() {
  if (!QuestConditon || !CurrentStep || !QuestHandler::instance) return;
  const std::optional<std::string> carnival = Challenge ? std::optional(Challenge->id) : std::nullopt;
  QuestHandler::instance->TakePrize(QuestId, CurrentStep->id, carnival,
                                    Guard([this](const std::optional<model::QuestPrizeResponse>& answer) {
                                      // Without an answer the row stays as it is, collect button
                                      // included, so the player can press again.
                                      if (!answer) return;
                                      // The inner callback holds its own copy of the answer,
                                      // because the reference belongs to this call and the popup
                                      // may report back later.
                                      core::Use<model::PackOpener>().ShowMultiPackPopup(
                                          answer->earn, Guard([this, answer] { Collected(*answer); }));
                                    }));
}

void QuestConditionUI::Collected(const model::QuestPrizeResponse& answer) {
  // What the popup showed outside a pack still counts, and an entry takes effect only once.
  model::ProfileHandler::Instance->ApplyItem(answer.earn, false);
  model::UserProfile().quest.Update({answer.quest});
  // Step, bar and buttons are worked out again, but the row keeps its place: sorting belongs to
  // the day's `Init`.
  Init(Challenge, QuestId, QuestConditon ? &*QuestConditon : nullptr, UserQuest);
  ChallengeMenu* menu = Menu();
  if (menu) menu->RefreshPointPrizeBox();
  // Searched from the back, so the last of several entries gives the amount. With none, the effect
  // is still queued, with 0.
  const auto point = std::ranges::find(answer.earn | std::views::reverse, model::CurrencyType::CPoint,
                                       &model::ItemResponse::type);
  const int icons = point == (answer.earn | std::views::reverse).end() ? 0 : point->amount;
  if (CollectionController* effect = UiHandler::Instance->CollectionController)
    effect->AddTask(
        {TypeParticle::CPoint, icons, Prizes->node().Position(), menu ? menu->CPointIconPosition : nullptr});
}

void QuestConditionUI::Go() {
  // The popup closes first, even for a condition that leads nowhere.
  if (ChallengeMenu* menu = Menu()) UiHandler::Instance->HideMenu(menu->node(), AnimationMode::Simple);
  if (!QuestConditon) return;
  UiHandler& menus = *UiHandler::Instance;
  switch (DestinationOf(QuestConditon->condition)) {
    case Destination::Play:
      if (menus.HomeMenu) menus.HomeMenu->Play();
      break;
    case Destination::Lineup: menus.ChangeMenu(MenuNameEnum::Lineup); break;
    case Destination::Home: menus.ChangeMenu(MenuNameEnum::Home); break;
    case Destination::None: break;
  }
}

// --- One day -----------------------------------------------------------------------------------------------

void QuestUI::Init(const ChallengePtr& event, const screens::QuestCollection& collection) {
  Challenge = event;
  QuestCollection = collection;
  // Rows are added when short and never removed here: after a day of five quests, one of three
  // leaves two spare rows, which the next loop hides. Cloning needs the template in `Rows`.
  const std::size_t quests = QuestCollection->quests.size();
  while (Rows.size() < quests) Rows.push_back(&ui::Clone(*Rows.front(), &node()));
  for (QuestConditionUI* row : Rows) row->SetActive(false);
  for (std::size_t i = 0; i < quests; ++i) {
    const QuestClass& quest = QuestCollection->quests[i];
    // The skipped row stays hidden but keeps its index, so `Rows[i]` goes on matching `quests[i]`;
    // sorting moves the nodes and not this list.
    if (quest.condition == QuestType::None) continue;
    Rows[i]->Init(event, QuestCollection->id, &quest, model::UserProfile().quest.Get(QuestCollection->id));
  }
  // Must follow the filling, since the order depends on which buttons the rows show.
  OrderRows();
  SetActive(true);
  SetLock();
  ShowCountdown();
  if (LockImage && core::NewFolder::Instance->DEBUG) LockImage->color = kDebugLock;
}

// Puts rows with a prize first and finished ones last. Each prize row goes to the very front, so
// they end up reversed: of A, B, C, D with prizes in A and C and B finished, the order becomes C,
// A, D, B. The moves push the timer and the lock out of place, so those two are set last.
void QuestUI::OrderRows() {
  const std::size_t quests = std::min(Rows.size(), QuestCollection->quests.size());
  for (std::size_t i = 0; i < quests; ++i)
    if (Rows[i]->IsPrizeAvailable()) Rows[i]->node().SetSiblingIndex(0);
  for (std::size_t i = 0; i < quests; ++i)
    if (Rows[i]->IsComplete()) Rows[i]->node().SetSiblingIndex(node().ChildCount() - 1);
  TimerHolder->SetSiblingIndex(0);
  Lock->SetSiblingIndex(node().ChildCount() - 1);
}

void QuestUI::SetLock() {
  const int now = Now();
  // Strict, so the day is still open at `endUnix` itself, as in `QuestCollection::IsActive`.
  if (QuestCollection->endUnix < now) {
    Lock->SetActive(true);
    LockTitle->SetActive(true);
    return SetUiText(LockTitle, "MissionTimeEnded");
  }
  if (now >= QuestCollection->startUnix) return Lock->SetActive(false);
  Lock->SetActive(true);
  // The panel may have been used for a day too far off to name, which hid the title.
  LockTitle->SetActive(true);
  const int away = QuestCollection->startUnix - now;
  if (away < kDay) return SetUiText(LockTitle, "Tomorow");
  if (away > kLastNamedDistance) return LockTitle->SetActive(false);
  // Each full day away starts the next number: exactly 86400 seconds gives 2, 200000 gives 3 and
  // 400000 gives 5. Less than a day was handled above, and from 432000 on the lock shows no title.
  const int days = away < 2 * kDay ? 2 : away < 3 * kDay ? 3 : away < 4 * kDay ? 4 : 5;
  SetUiText(LockTitle, "DaysLater", {std::to_string(days)});
}

bool QuestUI::IsNotTakenPrizeExist() const {
  if (!QuestCollection) return false;
  const std::size_t quests = std::min(Rows.size(), QuestCollection->quests.size());
  // A spare row can still have its collect button switched on from an earlier filling, so the row
  // itself must be shown too.
  return std::any_of(
      Rows.begin(), Rows.begin() + static_cast<std::ptrdiff_t>(quests),
      [](const QuestConditionUI* row) { return row->ActiveSelf() && row->IsPrizeAvailable(); });
}

void QuestUI::Update() {
  if (!QuestCollection || world().FrameCount() % kTickEvery != 0) return;
  ShowCountdown();
}

void QuestUI::ShowCountdown() {
  const int now = Now();
  const int left = QuestCollection->endUnix - now;
  // Both ends are left out here, so exactly at `startUnix` or `endUnix` the day is unlocked yet
  // has no countdown.
  const bool running = QuestCollection->startUnix < now && left > 0;
  Timer->SetText(running ? core::Extention::ToTime(left) : std::string());
  // A day that has not begun or is over has no countdown; its pill goes with it, not to stand empty.
  if (engine::Node* pill = Timer->node().Parent(); pill && pill != TimerHolder) pill->SetActive(running);
}

// --- The carnival's days -----------------------------------------------------------------------------------

void ChallengeQuestBoxUI::FindQuests() {
  LiveOpsQuests.clear();
  if (!Challenge || !QuestHandler::instance) return;
  // Ids that the configuration lacks are skipped, so an index into `LiveOpsQuests` can differ from
  // the one in the event's list; `Days` follows `LiveOpsQuests`.
  for (const std::string& id : Challenge->quest) {
    if (const screens::QuestCollection* day = QuestHandler::instance->GetQuestCollection(id))
      LiveOpsQuests.push_back(*day);
  }
}

void ChallengeQuestBoxUI::Init(const ChallengePtr& event) {
  Challenge = event;
  FindQuests();
  while (Days.size() < LiveOpsQuests.size()) Days.push_back(&ui::Clone(*Days.front(), QuestCollection));
  // Panels left from an event with more days are hidden, not destroyed.
  for (std::size_t i = LiveOpsQuests.size(); i < Days.size(); ++i) Days[i]->SetActive(false);
  for (std::size_t i = 0; i < LiveOpsQuests.size(); ++i) Days[i]->Init(event, LiveOpsQuests[i]);
  QuestCollection->SetAnchoredPosition({0, 0});
}

bool ChallengeQuestBoxUI::IsNotTakenPrizeExist() {
  // The days are read anew, but the answer comes from the buttons as last filled. A panel never
  // initialised has no collection and reports no prize.
  FindQuests();
  const std::size_t days = std::min(Days.size(), LiveOpsQuests.size());
  return std::any_of(Days.begin(), Days.begin() + static_cast<std::ptrdiff_t>(days),
                     [](const QuestUI* day) { return day->IsNotTakenPrizeExist(); });
}

engine::Task ChallengeQuestBoxUI::ScrollToDay() {
  co_await engine::EndOfFrame();
  const int now = Now();
  const auto running = std::ranges::find_if(LiveOpsQuests, [now](const screens::QuestCollection& day) {
    return day.startUnix < now && now < day.endUnix;
  });
  const auto index = static_cast<std::size_t>(running - LiveOpsQuests.begin());
  const auto* view = QuestCollection->Parent()->Get<ui::ScrollView>();
  if (running == LiveOpsQuests.end() || index >= Days.size() || !view) co_return;
  // The positions measured below are right only after the layout has been brought up to date.
  ui::Rebuild(view->node());
  // The day's top edge on the view's top edge, as far as the list's ends allow.
  const engine::Node& day = Days[index]->node();
  const engine::Vec3 centre = day.TransformPoint(engine::Vec3(day.LocalBounds().Center(), 0));
  // How far the day's centre lies below the view's, in the view's own coordinates, where y grows
  // upwards.
  const float below = view->node().LocalBounds().Center().y - view->node().InverseTransformPoint(centre).y;
  // Half the difference in height turns centred into top-aligned. At offset 100, with a view 600
  // high and a day 300 high whose centre is 250 lower, the goal is 100 + 250 + 150 = 500; a range
  // of 420 would cap it there.
  const float away =
      std::clamp(view->Offset() + below + (view->node().Size().y - day.Size().y) / 2, 0.0f, view->Range());
  tween::AnchoredMove(*QuestCollection, {QuestCollection->AnchoredPosition().x, away}, kScrollSeconds);
}

std::vector<float> ChallengeQuestBoxUI::RowStops() const {
  const float top = QuestCollection->CanvasBounds().max.y;
  // Stops are distances down from the list's top, so 0 is the list at its start.
  std::vector<float> stops{0};
  for (const QuestUI* day : Days) {
    if (!day->ActiveSelf()) continue;
    stops.push_back(top - day->node().CanvasBounds().max.y);
    for (const engine::Node* row : day->node().Children()) {
      if (!row->ActiveSelf() || row->frame().floating) continue;
      // A row 200 below the list's top stops at 200 less the gap, which keeps the gap in view
      // above it; the result is held at 0 for a row nearer the top than the gap.
      stops.push_back(std::max(0.0f, top - row->CanvasBounds().max.y - theme::kSmallGap));
    }
  }
  // `unique` drops only neighbouring equals, so sorting must come first. Repeats do occur, as when
  // the first day begins at the list's top and adds a second 0.
  std::ranges::sort(stops);
  const auto [end, last] = std::ranges::unique(stops);
  stops.erase(end, last);
  return stops;
}

void ChallengeQuestBoxUI::Update() {
  // `Timer` stands outside this box and may be unset.
  if (!Challenge || !Timer || world().FrameCount() % kTickEvery != 0) return;
  const int left = Challenge->endUnix - Now();
  // From zero on nothing is written, and the text already there stays.
  if (left > 0) Timer->SetText(core::Extention::ToTime(left));
}

}  // namespace screens
