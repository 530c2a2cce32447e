/// The assistant coach's strip: a short hint when the user's play calls for advice, and the suggestion
/// to bring a fresher player on.
#pragma once

#include <optional>

#include <array>
#include <memory>

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/ui/element.h"
#include "match/view/hud_view.h"

namespace ui {
class Text;
class Image;
class Mask;
}  // namespace ui

namespace match {
struct SubstitutionScore;
}

namespace model {
class PlayerClass;
}

namespace screens {

class SubstitutionSuggestionUI : public engine::Component {
 public:
  /// False without an entry or without a bench card.
  bool Init(const match::SubstitutionScore* substitution);
  /// Stops whatever both sides and the after-point sequence are doing, then brings the bench player on;
  /// once he stands on court the strip hides. A second tap during the exchange does nothing.
  void ClickYes();

  ui::Image* PlayerInPicture = nullptr;
  ui::Image* PlayerOutPicture = nullptr;
  match::PlayerHandler* InGamePlayer = nullptr;
  std::shared_ptr<model::PlayerClass> BenchPlayer;

 private:
  bool exchanging_ = false;
};

class GuideGameplay : public engine::Component, public match::CoachView {
 public:
  /// A place on the screen: the point of the HUD that the strip's edge holds to, and its offset from there.
  struct Placement {
    engine::Vec2 point;
    engine::Vec2 offset;
  };

  void Show(std::string_view key) override;
  void ShowSubstitutionSuggestion() override;
  void HideSubstitutionSuggestion() override;
  void Enable() override;
  void Disable() override { node().SetActive(false); }
  void Hide();
  /// Slides the strip in; the engine's own `Animate` step has the other name.
  void SlideIn();
  /// Where the strip stands on the canvas while it is in sight.
  std::optional<engine::Bounds> InSight() const;

  SubstitutionSuggestionUI* SubstitutionSuggestion = nullptr;
  ui::Text* Text = nullptr;
  /// Reveals the strip by its left inset.
  ui::Mask* Mask = nullptr;
  /// A light over the panel while it comes in.
  engine::Node* Highlight = nullptr;
  ui::Image* CoachImage = nullptr;
  /// Resting and talking.
  std::array<std::string, 2> CoachSprites{"coach/Earnest", "coach/Happy"};
  bool isHide = true;
  /// A hint comes in at the top, under the scoreboard. The suggestion waits for the user's own serve: it
  /// stands low, between the touch controls, over the user's back court, where it hides none of the play.
  Placement Top, Low;

 protected:
  void Start() override;

 private:
  static bool Experienced(int played_more_than);
  float RevealWidth() const;
  void Place(const Placement& placement);
};

ui::Element Layout(GuideGameplay& guide);

}  // namespace screens
