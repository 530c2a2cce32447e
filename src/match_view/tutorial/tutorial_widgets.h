/// The small widgets through which the tutorial and the coach talk to the user: the coach's speech box, the
/// lesson's progress panel, the hint hand, the pulsing arrow and the verdict word.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/element.h"
#include "match/view/tutorial_view.h"
#include "match_view/controls/hint_hand.h"

namespace engine {
class Input;
}

namespace screens {

using TutorialStep = match::TutorialView::Step;

/// The coach's sentence. Closing it by a tap runs its callback; it can stop the game's clock while it is
/// open.
class TutorialDialogBox : public engine::Component {
 public:
  /// A taps within this many real seconds of the box's appearance are ignored.
  static constexpr double kTapGuard = 0.3;
  /// The action buttons, which the keyboard presses too; one of them or Enter closes the box as a tap does.
  static constexpr std::array<std::string_view, 3> kActionButtons = {"Fire1", "Fire2", "Fire3"};

  /// Whether an action button is held, from the screen or the keyboard.
  static bool ActionHeld(const engine::Input& input);

  void Show(const std::string& description, TutorialStep step, engine::Action callback) {
    Show(description, step, false, false, -1, std::move(callback));
  }
  void Show(const std::string& description, TutorialStep step, bool freezeTime, engine::Action callback) {
    Show(description, step, freezeTime, true, -1, std::move(callback));
  }
  void Show(const std::string& description, TutorialStep step, bool freezeTime, bool UnfreezeTime,
            engine::Action callback) {
    Show(description, step, freezeTime, UnfreezeTime, -1, std::move(callback));
  }
  /// `description` is a key of "MessageBoxTable"; `IconIndex` indexes `Icons`, or is -1 for none. A box
  /// that is open takes the new sentence, callback and freeze flags.
  void Show(const std::string& description, TutorialStep step, bool freezeTime, bool UnfreezeTime,
            int IconIndex, engine::Action callback);
  void ShowInco(int IconIndex);
  void Click();

  bool IsOpen() const { return ActiveSelf(); }
  /// The key of the sentence shown last.
  const std::string& Description() const { return description_; }

  ui::Text* Text = nullptr;
  engine::Node* Popup = nullptr;
  std::vector<engine::Node*> Icons;
  engine::Node* TutorialCanvas = nullptr;
  ui::Image* Coach = nullptr;
  engine::Action callback;
  double ShowTime = 0;
  bool UnfreezeTime = false;

 private:
  void Update() override;

  std::string description_;
};

/// The lesson's caption and its three marks, one for each passed try.
class TutorialStepUI : public engine::Component {
 public:
  /// `step` tries of `maxStep` have passed; `key` is the lesson's entry of "UiTable".
  void Init(int step, int maxStep, const std::string& key);
  void ChangeSkipBtnActivation(bool status) const;
  void Skip();

  engine::Node* Step1 = nullptr;
  engine::Node* Step2 = nullptr;
  engine::Node* Step3 = nullptr;
  engine::Node* TextArea = nullptr;
  /// The three marks on their backing, faded out while the caption is out.
  engine::Node* Marks = nullptr;
  ui::Text* Text = nullptr;
  engine::Node* SkiBtn = nullptr;
  /// Where the caption rests while it is shown.
  engine::Vec3 TextHome{0};
};

/// A hand that taps, or presses and holds, on a point of the overlay until it is hidden. The touch buttons
/// show it on the button that a lesson wants pressed.
class TutorialHandUI : public engine::Component, public HintHand {
 public:
  void ShowTap(engine::Node& button) override { ShowClick(CenterOf(button), IsLeftHand); }
  void ShowHold(engine::Node& button) override { ShowClickAndHold(CenterOf(button), IsLeftHand); }
  void HideHand() override { Hide(); }
  /// The middle of what `button` shows, where a finger would press it.
  static engine::Vec3 CenterOf(const engine::Node& button);

  /// `position` is a world position on the canvas; `delay` is not used.
  void ShowClick(engine::Vec3 position, bool isLeftHand, float delay = 0);
  void ShowClickAndHold(engine::Vec3 position, bool isLeftHand, float delay = 0);
  void Hide();
  /// How far the hand's picture reaches from its fingertip.
  float Reach() const;

  /// Turns; the finger's picture hangs from it by the fingertip.
  engine::Node* Hand = nullptr;
  /// Put on the point.
  engine::Node* Finger = nullptr;
  /// The ripple, also on the point.
  engine::Node* ClickPoint = nullptr;
  engine::Tween Sequence;
  /// Mirrored, for the buttons on the left of the screen.
  bool IsLeftHand = false;

 private:
  /// False when a part is missing: the hand then stays on and shows nothing.
  bool Begin(engine::Vec3 position);
};

/// A pulsing arrow over a target; tapping it runs the callback.
class TutorialAction : public engine::Component {
 public:
  void Show(TutorialStep step, const engine::Node& target, engine::Action callback);
  void Click();

  engine::Node* arrow = nullptr;
  engine::Node* mycanvas = nullptr;
  engine::Action callback;
};

/// "Great" in green or "TryAgain" in red, growing and then gone.
class TxtMotivate : public engine::Component {
 public:
  void Init(bool isSuccssed);

 protected:
  void Start() override;

 private:
  ui::Text* text_ = nullptr;
};

ui::Element Layout(TutorialDialogBox& box);
ui::Element Layout(TutorialStepUI& panel);
/// `name` tells the hands apart, such as "LeftHand"; a `left` hand is mirrored.
ui::Element Layout(TutorialHandUI& hand, std::string name, bool left = false);
ui::Element Layout(TutorialAction& action);
ui::Element Layout(TxtMotivate& word);

}  // namespace screens
