/// The overlay that covers the screen during a request, or while the match loads.
#pragma once

#include "core/upward.h"
#include "engine/ui/element.h"

namespace screens {

class TooltipUI;

/// A switch, not a counter: one end hides it, however many starts came before.
class LoadingUI : public engine::Component, public core::LoadingOverlay, public core::MatchLoadingOverlay {
 public:
  enum class Form { Request, Match };

  /// Blocks taps at once, and becomes visible only if the answer is slow.
  void StartLoading() override;
  void StartGameLoading() override;
  void EndLoading() override { SetActive(false); }

  ui::Graphic* LoadingBackground = nullptr;
  ui::Graphic* LoadingCircle = nullptr;
  TooltipUI* Tooltip = nullptr;

 private:
  void OnDisable() override { sequence.Kill(); }
  void Restart();
  engine::Tween Spin(float degrees, float seconds) const;

  engine::Tween sequence;
};

ui::Element Layout(LoadingUI& overlay, LoadingUI::Form form);

}  // namespace screens
