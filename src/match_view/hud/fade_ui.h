/// The full-screen fade between points: dark, then what was asked for, then light again.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/element.h"
#include "match/view/hud_view.h"

namespace ui {
class Graphic;
}

namespace screens {

class FadeUI : public engine::Component, public match::FadeView {
 public:
  void Fade(const std::function<void()>& action) override;

  std::function<void()> action;
  /// Alpha a second.
  float FadeSpeed = 4;
  /// Real seconds in the dark.
  float DelayTime = 0.15f;
  ui::Graphic* imgFade = nullptr;
  engine::Color CurrentColor = engine::kBlack;

 private:
  engine::Task Run();
  /// Fixes the step of one fade by its first frame that took any time.
  engine::Task TakeStep();

  float step_ = 0;
};

ui::Element Layout(FadeUI& fade);

}  // namespace screens
