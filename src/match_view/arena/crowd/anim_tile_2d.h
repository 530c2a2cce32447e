/// Plays the clips of a spectator's atlas, one after another with rests between, on real time.
#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "match_view/arena/crowd/atlas.h"

namespace screens {

/// One row of a spectator's atlas. It needs two frames at least.
struct Anim2DClip {
  /// Seconds a frame.
  double Speed = 0.03;
  /// Plays back down from the last frame.
  bool LoopBack = true;
  /// The lowest frame of the middle loops.
  int LoopFrameCount = 1;
  float LoopBackDelay = 0.01f;
  /// Changes of direction before the clip ends.
  float PlayCount = 1;
  bool ForIdle = false;
  int FrameCount = 0;
  /// Counted from the top.
  int ClipIndex = 0;
};

/// It shares its node with a renderer, and rests until it has been given clips.
class AnimTile2D final : public engine::Component {
 public:
  AnimTile2D(int columns, int rows) : MaxFrameCount(columns), ClipCount(rows) {}

  /// With the clips of the crowd's pool.
  void Init(AtlasPage texture);
  /// With one list for idle and excited play alike.
  void setClip(std::vector<Anim2DClip> clips, AtlasPage texture);
  /// The mode only decides where the next clip comes from.
  void GoIdle() { SetMode(true); }
  void GoExcited() { SetMode(false); }
  void SelectNewClip(bool for_idle);

  int MaxFrameCount;
  int ClipCount;
  engine::Material* Mat = nullptr;
  std::vector<Anim2DClip> Clips;
  std::vector<Anim2DClip> IdleClips;
  std::optional<Anim2DClip> activeClip;
  /// The active clip's row, counted from the bottom.
  int PlayClipIndex = 0;

 protected:
  void Update() override;

 private:
  void Begin(AtlasPage texture, std::vector<FigureBounds> bounds);
  void SetMode(bool idle);
  void ShowFrame(int frame);
  void Advance(double now);
  void Rest(double now);

  AtlasPage page_;
  std::vector<FigureBounds> bounds_;
  /// The renderer's quad for a whole cell, before it is cut to a clip's figures.
  engine::SpriteRenderer* sprite_ = nullptr;
  WholeCell whole_;
  bool idle_ = true;
  int current_frame_ = 0;
  int direction_ = 1;
  int min_frame_ = 0;
  float direction_changes_ = 0;
  double next_frame_ = 0;
};

}  // namespace screens
