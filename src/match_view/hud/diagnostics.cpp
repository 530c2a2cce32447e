/*
 * Measures the average frame rate in a task and, when it is low on high quality, pauses the game
 * to offer a lower one. The waits run in real time, so the game's speed does not stretch them.
 * Apart from that, it writes the current rate and a short rolling log to the screen.
 */
#include "match_view/hud/diagnostics.h"

#include <cmath>

#include <fmt/format.h>

#include "core/config/live_options.h"
#include "core/upward.h"
#include "engine/scene/world.h"
#include "engine/text/string_tables.h"
#include "engine/ui/graphics/text.h"
#include "match_view/hud/hud_control.h"
#include "shell/popups/msg_box.h"

namespace screens {

namespace {

constexpr int kSamples = 30;
constexpr float kSampleGap = 0.3f;
constexpr float kRetryGap = 0.1f;
constexpr float kLowFps = 25;
constexpr int kShowEvery = 30;
constexpr std::size_t kLogLines = 5;

void Ask(const core::Message& message) {
  MsgBox* box = HUDControl::Instance ? HUDControl::Instance->MsgBox : nullptr;
  box ? box->Show(message) : core::Use<core::MessageBox>().Show(message);
}

}  // namespace

void FPSShow::collector(float delay) { StartTask(Collect(delay)); }

engine::Task FPSShow::Collect(float delay) {
  co_await engine::RealSeconds(delay);
  float sum = 0;
  for (int taken = 0; taken < kSamples;) {
    const float rate = 1 / world().RealDeltaTime();
    // A frame of no length gives an infinite rate, which would spoil the whole sum; it is retried
    // and not counted.
    if (!std::isfinite(rate)) {
      co_await engine::RealSeconds(kRetryGap);
      continue;
    }
    sum += rate;
    ++taken;
    co_await engine::RealSeconds(kSampleGap);
  }
  AvgFps = sum / kSamples;
  Checking();
}

void FPSShow::Checking() {
  // An average of exactly 25 passes.
  if (AvgFps >= kLowFps || world().display().quality_level != core::LiveOptions::kHighQuality) return;
  // The prompt pauses whatever speed the game had, and gives that back.
  const float in_force = world().TimeScale();
  // The speed is read before this line, since afterwards it would be 0 and either answer would
  // leave the game paused.
  world().SetTimeScale(0);
  Ask({.description = "LowFPS",
       .type = core::MsgBoxType::Question,
       .animation = core::AnimationMode::Simple,
       .callback = Guard([this, in_force](bool yes) {
         if (yes) core::LiveOptions::Instance->LowQuality();
         world().SetTimeScale(in_force);
       })});
}

void FPSShow::Update() {
  if (!txt || ++frames_ % kShowEvery != 0) return;
  txt->SetText(fmt::format("{:.0f}", 1 / world().RealDeltaTime()));
}

void HUDLogger::Log(const std::string& logtxt) {
  LogStack.push_back(logtxt);
  // The sixth line pushes out the first.
  if (LogStack.size() > kLogLines) LogStack.pop_front();
  txt->SetText(engine::Literal(fmt::format("{}", fmt::join(LogStack, "\n"))));
}

}  // namespace screens
