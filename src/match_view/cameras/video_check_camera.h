/// The camera of the line-call replay: it looks along the end line at the ball's mark.
#pragma once

#include "engine/scene/node.h"
#include "match/view/arena_view.h"

namespace screens {

class VideoCheckCamera final : public engine::Component, public match::ReplayCameraView {
 public:
  void SetCameraActive(bool active) override { SetActive(active); }
  void PlaceAt(engine::Vec3 mark) override { node().SetPosition(mark); }
};

}  // namespace screens
