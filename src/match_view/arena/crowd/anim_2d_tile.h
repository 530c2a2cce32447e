/// A simpler atlas animator than `AnimTile2D`: it starts by itself and swings through one clip, once.
#pragma once

#include "engine/scene/component.h"
#include "match_view/arena/crowd/atlas.h"

namespace screens {

/// It shares its node with a renderer.
class Anim2DTile final : public engine::Component {
 public:
  void GoIdle() { SelectClip(); }

  engine::ImagePtr refTexture;
  /// The length of each row, from the top.
  std::vector<int> ClipsFrameCount;
  /// The top row is 1.
  int playClipIndex = 1;
  int maxFrameCount = 1;
  float FrameTime = 0.03f;
  /// The lowest frame from the second change of direction on.
  int LoopFrame = 0;
  /// It ends after more changes of direction than this.
  int LoopCount = 0;

 protected:
  void Start() override;

 private:
  void SelectClip();
  void ShowFrame();
  void Advance();
  engine::Task Cycle();

  int current_frame_ = 0;
  int direction_ = 1;
  int min_frame_ = 0;
  int direction_changes_ = 0;
};

}  // namespace screens
