#include "match_view/hud/fade_ui.h"

#include "engine/scene/world.h"
#include "engine/ui/graphics/graphic.h"

namespace screens {

void FadeUI::Fade(const std::function<void()>& _action) {
  if (!imgFade) imgFade = node().Get<ui::Graphic>();
  CurrentColor = imgFade->color;
  action = _action;
  StopAllTasks();
  node().SetActive(true);
  StartTask(Run());
}

engine::Task FadeUI::TakeStep() {
  // A first frame of no length would make a step of nothing, and the fade would never end.
  do {
    co_await engine::NextFrame();
    step_ = FadeSpeed * world().RealDeltaTime();
  } while (step_ <= 0);
}

engine::Task FadeUI::Run() {
  imgFade->color.a = 0;
  co_await TakeStep();
  for (; imgFade->color.a < 1; co_await engine::NextFrame())
    imgFade->color.a = std::min(1.0f, imgFade->color.a + step_);
  engine::Call(action);
  co_await engine::RealSeconds(DelayTime);
  co_await TakeStep();
  for (; imgFade->color.a > 0; co_await engine::NextFrame())
    imgFade->color.a = std::max(0.0f, imgFade->color.a - step_);
  imgFade->color.a = 0;
  node().SetActive(false);
}

}  // namespace screens
