/// The coach of the menus: his explanation popup, the highlight mask that leaves one button to tap, and the
/// holder through which the onboarding guide reaches them and the lineup analysis.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/ui/element.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace screens {

class AssistantAnalysor;
class TutorialHandUI;

/// The coach explains the next thing to do, with a face that fits the words.
class AssistantCoach : public engine::Component {
 public:
  enum class Emotion { Amazing = 0, Earnest = 1, Happy = 2, Think = 3, Welcome = 4 };

  static std::string EmotionName(Emotion emotion);

  struct NamedFace {
    std::string name;
    std::string sprite;
  };

  /// `Key` is an entry of "AssistantCoach"; a missing one shows the key. Either button calls back.
  void Explain(const std::string& Key, Emotion emotion, std::function<void(bool)> callBack);
  void setEmotion(Emotion emotion);
  void Ok() { Answer(true); }
  void Close() { Answer(false); }

  /// What it was last asked to say.
  const std::string& Key() const { return key_; }

  ui::Text* txt = nullptr;
  ui::Image* coach = nullptr;
  /// Each face is named after its emotion.
  std::vector<NamedFace> CoachEmotionSpriteCollection;
  std::function<void(bool)> CallBack;

 private:
  void Answer(bool ok);

  std::string key_;
};

/// Darkens the screen around one button and lets only that one be tapped; the tap runs the button's own
/// action.
class AssistantMask : public engine::Component {
 public:
  /// Taps sooner than this after the mask came up are taken for the tap that raised it.
  static constexpr double kTapGuard = 0.2;
  /// How long a button that does not show is waited for.
  static constexpr double kPatience = 2;
  /// How far into the button, from its lower edge, the hand's fingertip taps.
  static constexpr float kFingerDepth = 10;

  struct HandTap {
    engine::Vec2 point;
    /// The hand turned upside down, over the button.
    bool from_above = false;
  };
  /// Where a hand that reaches `reach` from its fingertip taps `button` on `screen`, both on the canvas.
  static HandTap TapOn(const engine::Bounds& button, const engine::Bounds& screen, float reach);

  /// `Parent` is the button to highlight; `refrence` is what it does when tapped. `callBack` gets true after
  /// the tap, and false when there is no button to tap: none given, or one that went away.
  void Init(engine::Node* Parent, std::function<void()> refrence, std::function<void(bool)> callBack = {});
  void Click();

  bool IsShown() const { return ActiveSelf(); }
  /// The button under the highlight, while the mask shows.
  engine::Node* Target() const { return target_.get(); }

  engine::Node* btn = nullptr;
  ui::Image* btnImage = nullptr;
  /// The four panels around the highlight: above, below, left and right of it.
  std::vector<engine::Node*> Shades;
  TutorialHandUI* Hand = nullptr;
  std::function<void()> Refrence;
  std::function<void(bool)> CallBack;
  double lastClick = 0;

 protected:
  /// The highlight follows its button, which may still be sliding in.
  void LateUpdate() override;

 private:
  void Place();
  /// Lets the step go without a tap.
  void Drop();
  void PlaceShades(const engine::Bounds& hole) const;

  engine::Ref<engine::Node> target_;
  engine::Bounds placed_;
};

/// The three coach widgets, as the onboarding guide holds them.
struct AssistantHandler {
  AssistantCoach* Coach = nullptr;
  AssistantMask* Mask = nullptr;
  AssistantAnalysor* Analysor = nullptr;
};

ui::Element Layout(AssistantCoach& popup);
ui::Element Layout(AssistantMask& mask);
/// The coach as he stands in a popup, named "Coach", of `size`: his picture is cut at his chest, so he fades
/// out over its lowest part into whatever he stands on and no cut shows. Bind it to a `ui::Image*`.
ui::Element CoachFigure(const std::string& sprite, engine::Vec2 size);

}  // namespace screens
