/// The frame-rate check that offers a lower quality, and the on-screen log.
#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/element.h"
#include "match/view/hud_view.h"

namespace ui {
class Text;
}

namespace screens {

class FPSShow : public engine::Component, public match::FrameRateView {
 public:
  static inline FPSShow* ins = nullptr;

  void collector(float delay) override;
  void MeasureAVGFps(float delay) override { collector(delay); }

  /// Shows the current rate every 30th frame, when set.
  ui::Text* txt = nullptr;
  float AvgFps = 0;

 protected:
  void Awake() override { Publish(ins); }
  void Update() override;

 private:
  engine::Task Collect(float delay);
  void Checking();

  int frames_ = 0;
};

class HUDLogger : public engine::Component {
 public:
  /// Keeps the last five lines.
  void Log(const std::string& logtxt);

  ui::Text* txt = nullptr;
  std::deque<std::string> LogStack;
};

ui::Element Layout(HUDLogger& logger);

}  // namespace screens
