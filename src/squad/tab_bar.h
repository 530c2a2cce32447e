/// The tab bars of the squad's screens set every label of a bar at one size: the size at which the longest
/// fits its tab, so that no tab reads smaller than its neighbours.
#pragma once

#include "engine/scene/component.h"

namespace screens {

/// Goes on a bar's row of tabs.
class OneLabelSize : public engine::Component {
 private:
  void LateUpdate() override;
};

}  // namespace screens
