/*
 * Runs the story viewer: ShowPopup copies the handler's unexpired stories, gives each a page and a
 * bar, and opens at the first unseen one. Every step then goes through ShowStory, whether it comes
 * from a finished bar, an arrow or a tap, and stepping past the last story ends in Close. The flag
 * open_ gates the pointer handlers and ShowStory, and currentIndex ties the story, page and bar
 * lists together. A press pauses the bar, and its measured length decides between stepping and
 * resuming.
 */
#include "events/stories/story_popup_ui.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "core/services/game_analytics_handler.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"
#include "events/prizes/prizes_ui.h"
#include "events/stories/story_button_ui.h"
#include "events/stories/story_handler.h"
#include "shell/controller/ui_handler.h"

namespace screens {

namespace {

/// The value's data when it is written "#kind#data".
std::optional<std::pair<std::string, std::string>> KindAndData(const std::string& value) {
  // "#prize#{}" gives "prize" and "{}". Only the first two marks split, so the data may hold more
  // of them. "#1 fan" has one mark and stays plain text.
  const std::size_t first = value.find('#');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t second = value.find('#', first + 1);
  if (second == std::string::npos) return std::nullopt;
  return std::pair(value.substr(first + 1, second - first - 1), value.substr(second + 1));
}

engine::Node& ChildNamed(engine::Node& parent, const std::string& name) {
  engine::Node* child = parent.FindChild(name);
  if (!child) throw std::runtime_error("No child named " + name + " under " + std::string(parent.Name()));
  return *child;
}

}  // namespace

void StoryPopupUI::ShowPopup() {
  StoryHandler& handler = *StoryHandler::instance;
  if (handler.StoryCollection.empty()) return;
  // Expiry can empty the list, hence the second check below. The viewer then works on its own
  // copy, so its indices hold even if the handler's list changes.
  handler.RemoveExpired();
  StoryCollection = handler.StoryCollection;
  if (StoryCollection.empty()) return;
  const std::int64_t mark = handler.GetLastSeenStoryUnix();
  // With the stories in ascending id order, the count of seen ones is the index of the first
  // unseen. Ids 10, 20, 30 and a mark of 20 give 2; a mark of 30 gives 3, past the end, and the
  // viewer starts over at 0.
  currentIndex = static_cast<int>(
      std::ranges::count_if(StoryCollection, [mark](const StoryClass& story) { return story.id <= mark; }));
  if (currentIndex >= static_cast<int>(StoryCollection.size())) currentIndex = 0;
  PreparePages();
  for (std::size_t i = 0; i < StoryCollection.size(); ++i)
    items[i]->Init(StoryCollection[i], static_cast<int>(i) < currentIndex);
  // Must precede ShowStory, which does nothing while the viewer is closed.
  open_ = true;
  UiHandler::Instance->ShowMenu(node(), AnimationMode::MoveUp);
  ShowStory(currentIndex);
  core::GameAnalyticsHandler::SendEvent("Story:ShowPopup");
}

void StoryPopupUI::PreparePages() {
  // The first opening collects the pages and bars that the layout made; later ones reuse the
  // lists.
  if (items.empty()) {
    for (engine::Node* page : StoryItemCollection->Children()) items.push_back(page->Get<StoryItemUI>());
    for (engine::Node* bar : StoryTimerCollection->Children()) timers_.push_back(bar->Get<StoryTimerUI>());
  }
  ui::Resize(items, StoryCollection.size());
  ui::Resize(timers_, StoryCollection.size());
  // Page and bar are paired by index, so both lists must keep the same length. Bars left from the
  // last viewing are stopped before they are hidden.
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->Timer = timers_[i];
    timers_[i]->KillTimer();
    items[i]->SetActive(false);
    timers_[i]->SetActive(false);
  }
}

StoryItemUI* StoryPopupUI::Current() const {
  const auto index = static_cast<std::size_t>(currentIndex);
  // Null while closed or out of range, so Pause and Resume need no checks of their own.
  return open_ && index < items.size() && index < StoryCollection.size() ? items[index] : nullptr;
}

void StoryPopupUI::ShowStory(int index) {
  if (!open_) return;
  if (index >= static_cast<int>(StoryCollection.size())) return Close();
  // Stepping back from the first story gives -1, which becomes 0 and shows the first story again.
  const int shown = std::max(index, 0);
  // Runs while currentIndex still names the page being left. The argument is true only for a step
  // forward.
  if (StoryItemUI* current = Current()) current->End(shown > currentIndex);
  StoryItemUI& page = *items[static_cast<std::size_t>(shown)];
  const StoryClass& story = StoryCollection[static_cast<std::size_t>(shown)];
  StoryHandler::instance->SetLastSeenStoryUnix(story.id);
  // The callback carries its own index: when story 2 of 0 to 2 finishes, ShowStory(3) closes the
  // viewer.
  page.Show(Guard([this, shown] { ShowStory(shown + 1); }));
  if (!story.content.empty()) {
    initContent(story.contentType, story.content);
  } else {
    // Hides what an earlier story's content may have left on screen.
    for (engine::Node* content : ContentRoot->Children()) content->SetActive(false);
  }
  // Fetches the next picture while this page shows.
  if (static_cast<std::size_t>(shown) + 1 < StoryCollection.size())
    items[static_cast<std::size_t>(shown) + 1]->Load();
  currentIndex = shown;
  core::GameAnalyticsHandler::SendEvent("Story:" + std::to_string(story.id) + ":See");
}

void StoryPopupUI::initContent(const std::string& contentType,
                               const std::map<std::string, std::string>& content) {
  for (engine::Node* child : ContentRoot->Children()) child->SetActive(false);
  // A missing template or slot, or an unreadable prize, costs only the rest of the content: it is
  // logged and the page plays on. Slots filled before the failure stay filled.
  try {
    engine::Node& shown = ChildNamed(*ContentRoot, contentType);
    shown.SetActive(true);
    for (const auto& [key, value] : content) {
      engine::Node& slot = ChildNamed(shown, key);
      if (const auto kind = KindAndData(value)) {
        // Other kinds are skipped, and their slot keeps what it had.
        if (kind->first != "prize") continue;
        const auto prize = engine::json::Read<model::EarnShopClass>(
            kind->second, {.nulls = engine::json::Nulls::KeepDefault});
        PrizesUI* prizes = slot.GetInChildren<PrizesUI>();
        if (!prizes) throw std::runtime_error(key + " holds no prize list");
        prizes->Init(prize);
      } else {
        ui::Text* text = slot.GetInChildren<ui::Text>();
        if (!text) throw std::runtime_error(key + " holds no text");
        text->SetText(engine::Literal(value));
      }
    }
  } catch (const std::exception& failure) {
    engine::LogWarning("catch Exception:{} \n initContent", failure.what());
  }
}

void StoryPopupUI::Pause() {
  if (StoryItemUI* current = Current()) current->Timer->PauseTimer();
}

void StoryPopupUI::Resume() {
  if (StoryItemUI* current = Current()) current->Timer->ResumeTimer();
}

void StoryPopupUI::Close() {
  // Drags keep arriving while the finger moves, so Close can be called again after it has run.
  if (!open_) return;
  // Nothing may run on behind the closing viewer: a bar that completed would mark the next story seen.
  open_ = false;
  isHolding = false;
  hold_.Stop();
  for (StoryTimerUI* timer : timers_) timer->KillTimer();
  if (StoryButtonUI::Instance) StoryButtonUI::Instance->Init();
  UiHandler::Instance->HideMenu(node(), AnimationMode::MoveDown);
}

void StoryPopupUI::OnPointerDown(const ui::PointerEvent& event) {
  if (!open_) return;
  dragStartPos = event.position;
  isHolding = true;
  Pause();
  // Ends an earlier count, so that only one task adds to holdDuration.
  hold_.Stop();
  hold_ = StartTask(Hold());
}

engine::Task StoryPopupUI::Hold() {
  holdDuration = 0;
  // Adds up frame times, so the length of a press is known only to the nearest frame.
  while (isHolding) {
    co_await engine::NextFrame();
    holdDuration += world().DeltaTime();
  }
}

void StoryPopupUI::OnPointerUp(const ui::PointerEvent& event) {
  // A drag that takes the press over does not lift the finger: the press goes on until the drag ends.
  if (!open_ || !isHolding || !event.lifted) return;
  // The press relay and the drag relay both report releases here; clearing the flag lets one press
  // act only once.
  isHolding = false;
  hold_.Stop();
  // Every short press steps, wherever the finger slid; one that slid far enough has closed the viewer.
  if (holdDuration < kTapSeconds) {
    const float middle = node().CanvasBounds().Center().x;
    return ShowStory(event.position.x > middle ? currentIndex + 1 : currentIndex - 1);
  }
  // Only a long press resumes. A short one has already gone to ShowStory, which shows a page
  // itself.
  Resume();
}

void StoryPopupUI::OnDrag(const ui::PointerEvent& event) {
  // Measured from the press point in any direction: a move of (60, 80) is exactly 100 and does not
  // close yet.
  if (open_ && glm::distance(event.position, dragStartPos) > kCloseDistance) Close();
}

}  // namespace screens
