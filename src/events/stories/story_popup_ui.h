/// The full-screen story viewer: one page at a time, each with a 10-second bar, steered by taps, holds and
/// drags.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/pointer.h"
#include "engine/ui/element.h"
#include "events/stories/story_item_ui.h"

namespace screens {

class StoryPopupUI : public engine::Component {
 public:
  /// A press shorter than this is a tap.
  static constexpr float kTapSeconds = 0.3f;
  /// A drag farther than this closes the viewer.
  static constexpr float kCloseDistance = 100;

  void ShowPopup();
  void ShowStory(int index);
  void ShowPreviousStory() { ShowStory(currentIndex - 1); }
  void ShowNextStory() { ShowStory(currentIndex + 1); }
  void Pause();
  void Resume();
  void Close();

  void OnPointerDown(const ui::PointerEvent& event);
  void OnPointerUp(const ui::PointerEvent& event);
  void OnDrag(const ui::PointerEvent& event);

  bool IsOpen() const { return open_; }

  engine::Node* StoryItemCollection = nullptr;
  engine::Node* StoryTimerCollection = nullptr;
  engine::Node* ContentRoot = nullptr;
  std::vector<StoryClass> StoryCollection;
  std::vector<StoryItemUI*> items;
  int currentIndex = 0;
  bool isHolding = false;
  engine::Vec2 dragStartPos{0};
  float holdDuration = 0;

 private:
  void PreparePages();
  void initContent(const std::string& contentType, const std::map<std::string, std::string>& content);
  StoryItemUI* Current() const;
  engine::Task Hold();

  std::vector<StoryTimerUI*> timers_;
  engine::TaskHandle hold_;
  bool open_ = false;
};

/// Hands the viewer's presses and drags to it.
class StoryPressRelay : public ui::PressHandler {
 public:
  void OnPointerDown(const ui::PointerEvent& event) override { viewer->OnPointerDown(event); }
  void OnPointerUp(const ui::PointerEvent& event) override { viewer->OnPointerUp(event); }

  StoryPopupUI* viewer = nullptr;
};

class StoryDragRelay : public ui::DragHandler {
 public:
  void OnDrag(const ui::PointerEvent& event) override { viewer->OnDrag(event); }
  /// A press that turned into a drag is let go here.
  void OnEndDrag(const ui::PointerEvent& event) override { viewer->OnPointerUp(event); }

  StoryPopupUI* viewer = nullptr;
};

ui::Element Layout(StoryPopupUI& viewer);

}  // namespace screens
