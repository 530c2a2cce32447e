#include "match_view/controls/hud_power_bar.h"

#include <cmath>

#include "engine/ui/graphics/box.h"
#include "match_view/cameras/game_play_camera.h"

namespace screens {

namespace {

constexpr float kFullPower = 100;
/// From the player's middle to the bar's, in metres: clear of his body and of a ball held out in front.
constexpr float kBesideMetres = 0.95f;
/// Between the bar and a button below it.
constexpr float kClearance = 8;

}  // namespace

void HudPowerBar::Active(engine::Node& target, float SafeAreaStart, float SafeAreaEnd, float SafeAreaStart2,
                         float SafeAreaEnd2) {
  PlaceBand(SafeArea, *Track, SafeAreaStart, SafeAreaEnd);
  PlaceBand(SafeArea2, *Track, SafeAreaStart2, SafeAreaEnd2);
  Target = &target;
  node().SetActive(true);
  Follow();
}

void HudPowerBar::PlaceBand(engine::Node* band, const engine::Node& track, float start, float end) {
  if (!band) return;
  const bool shown = start != 0 && end != 0;
  band->SetActive(shown);
  if (!shown) return;
  const engine::Vec2 size = track.Size();
  band->SetSize({size.x, (end - start) * size.y});
  band->SetAnchoredPosition({band->AnchoredPosition().x, size.y * start});
}

void HudPowerBar::DeActive() {
  Target = nullptr;
  node().SetActive(false);
}

void HudPowerBar::ResetBar() { SyncBar(0); }

void HudPowerBar::SyncBar(float JoysticPressAmount) {
  if (fillBar) fillBar->fill = JoysticPressAmount / kFullPower;
}

void HudPowerBar::LateUpdate() { Follow(); }

void HudPowerBar::Follow() {
  if (!Target || !GamePlayCamera::Instance || !GamePlayCamera::Instance->cam) return;
  const auto& camera = *GamePlayCamera::Instance->cam;
  const engine::Vec3 at = Target->Position() + offse;
  const engine::Vec3 point = camera.WorldToScreenPoint(at);
  // Beside the player rather than over him, so that neither hides the other; measured where he stands, so
  // that the gap keeps with him as the camera draws near.
  const float metre = std::abs(camera.WorldToScreenPoint(at + engine::Vec3(0, 1, 0)).y - point.y);
  node().SetLocalPosition({point.x + kBesideMetres * metre, point.y, 0});
  std::vector<engine::Bounds> obstacles;
  for (const engine::Node* button : KeepClearOf) {
    if (button && button->ActiveInHierarchy()) obstacles.push_back(button->CanvasBounds());
  }
  const engine::Bounds bar = node().CanvasBounds();
  const float lift = Lifted(bar, obstacles, kClearance).min.y - bar.min.y;
  if (lift > 0) node().SetLocalPosition(node().LocalPosition() + engine::Vec3(0, lift, 0));
}

engine::Bounds HudPowerBar::Lifted(engine::Bounds bar, std::span<const engine::Bounds> obstacles, float gap) {
  // Each lift may bring the bar to a higher button, so go on until none is met; lifts only go up, so it ends.
  for (bool moved = true; moved;) {
    moved = false;
    for (const engine::Bounds& obstacle : obstacles) {
      if (bar.Intersection(obstacle.Grown(gap)).Empty()) continue;
      const float lift = obstacle.max.y + gap - bar.min.y;
      bar.min.y += lift;
      bar.max.y += lift;
      moved = true;
    }
  }
  return bar;
}

}  // namespace screens
