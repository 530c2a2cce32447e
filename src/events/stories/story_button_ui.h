/// The ring around the home hub's story button: coloured while a story is unseen, white once all are seen.
#pragma once

#include "engine/ui/element.h"

namespace screens {

class StoryButtonUI : public engine::Component {
 public:
  static inline StoryButtonUI* Instance = nullptr;

  void Init();
  void Click();

  engine::Node* Circle = nullptr;
  engine::Node* WhiteCircle = nullptr;

 private:
  void Awake() override { Publish(Instance); }
};

/// Spread over the button it is built under.
ui::Element Layout(StoryButtonUI& button);

}  // namespace screens
