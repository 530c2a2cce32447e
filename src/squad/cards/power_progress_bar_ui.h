/// One power of a player as a bar from 1 to 99, with what the next level would add.
#pragma once

#include "engine/assets/image.h"
#include "engine/ui/element.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class ProgressBarUI;

class PowerProgressBarUI : public engine::Component {
 public:
  /// `upgrade` is the power after the next level; equal to `amount` when none adds to it.
  void Init(int amount, int upgrade, const engine::ImagePtr& backBar, bool withAnimation);

  /// The track; `Bar`'s `ProgressBarUI` shows the value.
  ui::Image* Bar = nullptr;
  ProgressBarUI* Fill = nullptr;
  ui::Text* Amount = nullptr;
  ui::Text* UpgradeAmount = nullptr;
};

/// As wide as its parent unless given a width.
ui::Element Layout(PowerProgressBarUI& bar);

}  // namespace screens
