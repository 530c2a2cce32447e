/// One page of the story viewer, its progress bar and its player tags.
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "events/stories/story_records.h"

namespace ui {
class Box;
class Image;
class Text;
}  // namespace ui

namespace screens {

/// Fills in 10 seconds while its page shows.
class StoryTimerUI : public engine::Component {
 public:
  static constexpr float kSeconds = 10;

  void Init(float fill);
  void StartTimer(engine::Action finished);
  void PauseTimer();
  void ResumeTimer();
  void KillTimer();
  bool Running() const { return fill_.IsPlaying(); }

  ui::Box* Fill = nullptr;

 private:
  engine::Tween fill_;
};

class StoryTagUI : public engine::Component {
 public:
  void Init(const StoryTagClass& tag, std::int64_t story);
  /// Opens the profile of the tagged player.
  void ShowProfile();

  ui::Text* TagText = nullptr;
  StoryTagClass Tag;
  std::int64_t storyId = 0;
};

class StoryItemUI : public engine::Component {
 public:
  /// `full` fills the bar: a story before the one the viewer starts at.
  void Init(const StoryClass& story, bool full);
  void Show(engine::Action finished);
  void End(bool full);
  /// Loads the picture, then runs `loaded` whatever the outcome.
  void Load(engine::Action loaded = {});
  void CallToAction();

  ui::Image* Image = nullptr;
  /// The picture's colours, blurred, behind it over the whole screen.
  ui::Image* Glow = nullptr;
  ui::Text* Text = nullptr;
  engine::Node* TagCollection = nullptr;
  std::vector<StoryTagUI*> Tags;
  engine::Node* CallToActionButton = nullptr;
  ui::Text* CallToActionText = nullptr;
  StoryClass Story;
  StoryTimerUI* Timer = nullptr;
};

/// A small, blurred and darkened copy of a picture, to be stretched behind it: its colours without its
/// shapes.
engine::ImagePtr GlowOf(const engine::Image& picture);

ui::Element Layout(StoryTimerUI& timer);
ui::Element Layout(StoryTagUI& tag);
ui::Element Layout(StoryItemUI& item);

}  // namespace screens
