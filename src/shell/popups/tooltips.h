/// Short texts that come and go: the random tip, the info bubble and the rising hint.
#pragma once

#include "engine/ui/element.h"

namespace screens {

enum class TooltipCategory { Splash, Gameplay, Ui };

class TooltipUI : public engine::Component {
 public:
  void ShowRandomTooltip(TooltipCategory category) const;

  ui::Text* Text = nullptr;
};

/// The place on the bubble's edge that points at its subject; `None` chooses one by the position.
enum class InfoTooltipArrowPosition {
  None,
  DownCenter,
  DownLeft,
  DownRight,
  UpCenter,
  UpLeft,
  UpRight,
  LeftCenter,
  LeftUp,
  LeftDown,
  RightCenter,
  RightUp,
  RightDown
};

class InfoTooltipUI : public engine::Component {
 public:
  /// Keys of "InfoTable", at a canvas point. While it shows, this closes it, as does any press.
  void Show(const std::string& title, const std::string& text, engine::Vec2 position,
            InfoTooltipArrowPosition arrow = InfoTooltipArrowPosition::None);
  /// Beside a subject and pointing at it: over it, or under it when the room over it is the top bar's.
  void ShowBeside(const std::string& title, const std::string& text, const engine::Node& subject);
  void Hide();

  ui::Text* Title = nullptr;
  ui::Text* Text = nullptr;
  engine::Node* Arrow = nullptr;
  engine::Vec2 Position{0};

 private:
  void Update() override;
  void SetArrowPosition(InfoTooltipArrowPosition arrow) const;
  void KeepOnScreen() const;

  std::int64_t shown_in_frame_ = 0;
};

class UiTooltipUI : public engine::Component {
 public:
  /// A key of "MessageBoxTable", rising from a canvas point. Ignored while a hint shows.
  void Show(const std::string& text, engine::Vec2 position = {0, 0});

  ui::Text* Text = nullptr;
  ui::Graphic* Background = nullptr;
  float Duration = 2.5f;
  int Distance = 90;
};

ui::Element Layout(TooltipUI& tip);
ui::Element Layout(InfoTooltipUI& bubble);
ui::Element Layout(UiTooltipUI& hint);

}  // namespace screens
