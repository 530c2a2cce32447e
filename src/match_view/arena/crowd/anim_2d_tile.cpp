/*
 * Plays one row of a texture atlas back and forth, stepped by a task on real time. Start picks a
 * random size and runs Cycle, which calls Advance until the direction has changed more than
 * LoopCount times and then returns to frame 0.
 */
#include "match_view/arena/crowd/anim_2d_tile.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace screens {
namespace {

constexpr float kLargestScale = 1.15f;

}  // namespace

void Anim2DTile::Start() {
  node().SetLocalScale(node().LocalScale() * world().cosmetic_random().Range(1.0f, kLargestScale));
  SelectClip();
  StartTask(Cycle());
}

void Anim2DTile::SelectClip() {
  current_frame_ = min_frame_ = direction_changes_ = 0;
  direction_ = 1;
  ShowFrame();
}

void Anim2DTile::ShowFrame() {
  const int rows = static_cast<int>(ClipsFrameCount.size());
  // Rows are counted from the other end here: of 4 rows, clip 1 uses row 3.
  const AtlasPage frame =
      AtlasPage{refTexture}.Cell(current_frame_, rows - playClipIndex, maxFrameCount, rows);
  frame.ShowOn(*FindMaterial(node()));
}

void Anim2DTile::Advance() {
  engine::LogInfo("currentFrame {}   {}", current_frame_, world().RealTime());
  ShowFrame();
  current_frame_ += direction_;
  // A row of 5 frames turns round when the index reaches 4.
  const bool at_top = current_frame_ >= ClipsFrameCount.at(playClipIndex - 1) - 1;
  if (!at_top && current_frame_ > min_frame_) return;
  direction_ = at_top ? -1 : 1;
  if (++direction_changes_ >= 2) min_frame_ = LoopFrame;
}

engine::Task Anim2DTile::Cycle() {
  engine::LogInfo("StartCycle");
  double next_frame = world().RealTime();
  while (direction_changes_ <= LoopCount) {
    co_await engine::Until([&] { return world().RealTime() > next_frame; });
    Advance();
    // Adding to the due time, not to the current time, keeps late steps from slowing the clip.
    next_frame += FrameTime;
  }
  SelectClip();
  engine::LogInfo("EndCycle");
}

}  // namespace screens
