/// What the touch controls need of a tutorial hint hand: the tutorial's hand widget implements it.
#pragma once

namespace engine {
class Node;
}

namespace screens {

class HintHand {
 public:
  virtual ~HintHand() = default;

  /// Loops a tap, or a press and hold, on `button`, on the unscaled clock.
  virtual void ShowTap(engine::Node& /*button*/) {}
  virtual void ShowHold(engine::Node& /*button*/) {}
  virtual void HideHand() {}
};

}  // namespace screens
