/// The scoreboard: the two teams, the points of the set in play, the sets won and whose serve it is.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/element.h"
#include "match/view/hud_view.h"

namespace ui {
class Text;
class Image;
}  // namespace ui

namespace screens {

class ScoreboardUI : public engine::Component, public match::ScoreboardView {
 public:
  void Init() override;
  void Refresh();
  void Enable() override { node().SetActive(true); }
  void Disable() override { node().SetActive(false); }
  /// Closes the set in play and shows the next.
  void NextSet();

  ui::Text* TeamAName = nullptr;
  ui::Text* TeamBName = nullptr;
  ui::Text* TeamASet = nullptr;
  ui::Text* TeamBSet = nullptr;
  /// Each score is its own text, so that the order holds among Persian words.
  ui::Text* TeamAPoints = nullptr;
  ui::Text* TeamBPoints = nullptr;
  engine::Node* TeamAServeTurn = nullptr;
  engine::Node* TeamBServeTurn = nullptr;
  ui::Image* TeamALogo = nullptr;
  ui::Image* TeamBLogo = nullptr;
  ui::Image* TeamAColor = nullptr;
  ui::Image* TeamBColor = nullptr;

 private:
  bool subscribed_ = false;
};

ui::Element Layout(ScoreboardUI& board);

}  // namespace screens
