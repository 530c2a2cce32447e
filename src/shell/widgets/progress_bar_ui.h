/// A bar that fills from the reading start (the right), with a second bar for a coming upgrade, a counter and
/// a riding marker.
#pragma once

#include "engine/ui/element.h"
#include "shell/theme/theme.h"

namespace screens {

enum class ActiveBar { Fill, Upgrade, Both };

class ProgressBarUI : public engine::Component {
 public:
  struct Look {
    theme::BoxStyle fill = theme::kBlueBar;
    bool upgrade_bar = false;
    bool counter = true;
    /// The marker's sprite, if it has one.
    std::string icon;
  };

  /// An empty range gives an empty bar.
  void SetAmount(float min, float max, float current, float next, ActiveBar bar, bool animate,
                 float delay = 0);
  /// An animated fill grows from empty.
  void SetAmount(float min, float max, float current, bool animate = false, float delay = 0);
  void Rest();

  ui::Box* FillAmount = nullptr;
  /// These three may be null.
  ui::Box* UpgradeAmount = nullptr;
  ui::Text* AmountText = nullptr;
  engine::Node* Icon = nullptr;

 private:
  void Reach(float from, float to, bool animate, float delay, const std::function<void(float)>& set);
  void ShowCount(float current, float max, bool animate, float delay);
};

/// As wide as its parent unless given a size.
ui::Element Layout(ProgressBarUI& bar, const ProgressBarUI::Look& look = {});

}  // namespace screens
