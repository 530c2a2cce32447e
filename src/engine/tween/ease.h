/// The curves along which a tween travels.
#pragma once

namespace engine {

/// Each family comes as In, Out and InOut, in this order.
enum class Ease {
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  Linear,
  /// The whole way in a quick burst at the start, then still for the rest: the tick of a clock's hand.
  Flash,
};

/// 0 at `t` = 0 and 1 at `t` = 1.
float Eased(Ease ease, float t);

}  // namespace engine
