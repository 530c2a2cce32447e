/// The banner that sweeps across the screen between rallies: "Point for you", "Ball out" and the like.
#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "match/view/hud_view.h"

namespace ui {
class Text;
class Box;
}  // namespace ui

namespace screens {

class TextMotiveUI : public engine::Component, public match::BannerView {
 public:
  /// The "UiTable" text of `key`; a colour of all zeros is white. The banner hides itself at the end.
  engine::Tween Init(std::string_view key, engine::Color textColor, float delay);
  void PlayBanner(std::string_view key, float delay, const std::function<void()>& on_complete) override;

  ui::Text* Text = nullptr;
  engine::Node* Line1 = nullptr;
  engine::Node* Line2 = nullptr;
  /// The banner's own background.
  ui::Box* Background = nullptr;
};

ui::Element Layout(TextMotiveUI& banner);

}  // namespace screens
