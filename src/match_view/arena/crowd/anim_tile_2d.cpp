/*
 * Plays randomly chosen atlas clips with a pause between them, on a sprite or straight on a
 * material. Init or setClip supplies the clips, Update steps the active one when its time has
 * come, and Rest picks the next from the idle or the normal set.
 */
#include "match_view/arena/crowd/anim_tile_2d.h"

#include "engine/render/effects/sprite_renderer.h"
#include "engine/scene/world.h"
#include "match_view/arena/crowd/audience_controller.h"
#include "match_view/arena/crowd/audience_pool.h"

namespace screens {
namespace {

constexpr float kShortestRest = 3;
constexpr float kLongestRest = 5;

}  // namespace

void AnimTile2D::Init(AtlasPage texture) {
  const AudiencePool& pool = *AudienceController::ins->audiencePool;
  Clips = pool.GetAnimClips(false);
  IdleClips = pool.GetAnimClips(true);
  Begin(std::move(texture), pool.ClipBounds);
}

void AnimTile2D::setClip(std::vector<Anim2DClip> clips, AtlasPage texture) {
  Clips = IdleClips = std::move(clips);
  Begin(std::move(texture), {});
}

void AnimTile2D::Begin(AtlasPage texture, std::vector<FigureBounds> bounds) {
  page_ = std::move(texture);
  bounds_ = std::move(bounds);
  Mat = FindMaterial(node());
  // The full size is stored only the first time, so a later Begin does not measure a sprite
  // already cut to a part.
  if (!sprite_ && (sprite_ = node().Get<engine::SpriteRenderer>())) whole_ = {sprite_->size, sprite_->pivot};
  GoIdle();
}

void AnimTile2D::SetMode(bool idle) {
  idle_ = idle;
  // A clip in progress is not interrupted; the new mode counts from the next choice in Rest.
  if (!activeClip) SelectNewClip(idle);
}

void AnimTile2D::SelectNewClip(bool for_idle) {
  const std::vector<Anim2DClip>& choice = for_idle ? IdleClips : Clips;
  if (choice.empty()) return;
  activeClip = world().cosmetic_random().Pick(choice);
  PlayClipIndex = ClipCount - 1 - activeClip->ClipIndex;
  direction_ = 1;
  min_frame_ = current_frame_ = 0;
  direction_changes_ = 0;
  ShowFrame(0);
}

void AnimTile2D::ShowFrame(int frame) {
  const AtlasPage cell = page_.Cell(frame, PlayClipIndex, MaxFrameCount, ClipCount);
  const auto clip = static_cast<std::size_t>(activeClip->ClipIndex);
  if (sprite_ && clip < bounds_.size()) {
    ShowPart(*sprite_, cell, bounds_[clip], whole_);
  } else {
    cell.ShowOn(*Mat);
  }
}

void AnimTile2D::Update() {
  const double now = world().RealTime();
  if (now > next_frame_ && activeClip) Advance(now);
}

void AnimTile2D::Advance(double now) {
  const Anim2DClip& clip = *activeClip;
  ShowFrame(current_frame_);
  next_frame_ = now + clip.Speed;
  current_frame_ += direction_;
  if (current_frame_ == clip.FrameCount - 1) {
    if (!clip.LoopBack) return Rest(now);
    direction_ = -1;
    next_frame_ = now + clip.LoopBackDelay;
    ++direction_changes_;
    // With PlayCount 4 the first fall stops at LoopFrameCount. The third change, at the top again,
    // sets the minimum to 0, and reaching 0 is the fourth, which ends the clip.
    min_frame_ = clip.PlayCount - 1 <= direction_changes_ ? 0 : clip.LoopFrameCount;
  } else if (current_frame_ == min_frame_) {
    direction_ = 1;
    ++direction_changes_;
  }
  if (clip.PlayCount <= direction_changes_) Rest(now);
}

void AnimTile2D::Rest(double now) {
  // The next clip's first frame stays on show during this pause of 3 to 5 seconds.
  next_frame_ = now + world().cosmetic_random().Range(kShortestRest, kLongestRest);
  SelectNewClip(idle_);
}

}  // namespace screens
